<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>lodestrap</name>
    <message>
        <source>Hard Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Floppy</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>Ouvrir un fichier image disque</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Ouvrir un fichier noyau</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Ouvrir un fichier initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Ouvrir un fichier de configuration du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bienvenue dans &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, l&apos;installateur de systèmes live Morva. Utilisation&#xa0;:&lt;ol&gt;&lt;li&gt;Sélectionnez une distribution et une version à télécharger dans la liste ci-dessus, ou indiquez manuellement ci-dessous les fichiers à charger.&lt;/li&gt;&lt;li&gt;Sélectionnez un type d&apos;installation, puis cliquez sur OK pour lancer l&apos;installation.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; BLAG Linux And GNU est une distribution libre fondée sur Fedora, dont le bureau est composé uniquement de logiciels libres.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; Cette image sert uniquement à l&apos;installation&#xa0;; elle ne fonctionne pas comme système live.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; dyne:bolic est un système live pour artistes et militants, avec des logiciels pour le son, la vidéo et la diffusion en continu, qui fonctionne directement depuis le support.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; gNewSense est une distribution libre fondée sur Debian et Ubuntu, dont tous les composants non libres ont été retirés.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; Il s&apos;agit d&apos;un CD live contenant des utilitaires courants&#xa0;; il peut aussi installer le système sur le disque dur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; GNUstep Live est un système live qui présente le bureau GNUstep et ses outils de développement.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; Musix GNU+Linux est un système live pour musiciens, avec des logiciels pour enregistrer, éditer et composer de la musique.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; Pour la version DVD 1.0R4, la clé USB doit faire au moins 2 Go.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; UTUTO est une distribution libre, compilée à partir des sources pour chaque famille de processeurs, réalisée en Argentine.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; La clé USB doit faire au moins 2 Go.</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>Morva ne propose aucun téléchargement pour %1 %2.</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>Impossible de créer un fichier temporaire dans %1.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Échec de l&apos;étape «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>Préparation du support</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>Copie des fichiers d&apos;amorçage</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>Extraction et copie des fichiers</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>Téléchargement et installation de %1</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Insérez une clé USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Aucune clé USB n&apos;a été trouvée. Si vous avez déjà inséré une clé USB, essayez de la reformater en FAT32.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Sélectionnez une distribution</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Vous devez sélectionner une distribution à charger.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Sélectionnez un fichier image disque</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Vous devez sélectionner un fichier image disque à charger.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Sélectionnez un fichier noyau et/ou initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Vous devez sélectionner un fichier noyau et/ou initrd à charger.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Fichier image disque introuvable</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Le fichier image disque indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Le fichier image disque indiqué, %1, est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Fichier noyau introuvable</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Le fichier noyau indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Le fichier noyau indiqué, %1, est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Fichier initrd introuvable</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Le fichier initrd indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Le fichier initrd indiqué, %1, est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>Aucune adresse n&apos;a été donnée pour le téléchargement.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>Le téléchargement de %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>le fichier %1 déjà présent n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>la bibliothèque réseau n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>Téléchargement des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 n&apos;est pas une adresse HTTP, HTTPS ou FTP.</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>%1 ne désigne aucun serveur.</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>impossible de créer un fichier temporaire dans %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>le serveur a redirigé la demande plus de %1 fois.</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>le serveur a répondu %1 sans indiquer de nouvelle adresse.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>le serveur a répondu %1.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>la connexion s&apos;est interrompue après %1 octets sur %2.</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>le serveur %1 est introuvable.</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>rien n&apos;est arrivé pendant %1 secondes.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>la connexion s&apos;est interrompue après %1 octets.</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>le serveur a refusé l&apos;identification.</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>le serveur ne possède pas ce fichier.</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>le serveur a refusé l&apos;accès au fichier.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>le certificat du serveur n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>les certificats de confiance n&apos;ont pas pu être lus, le certificat du serveur n&apos;a donc pas pu être vérifié.</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>aucune connexion sécurisée n&apos;a pu être établie.</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>L&apos;outil d&apos;archivage n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Le chemin %1 contient un guillemet double, ce qu&apos;aucun chemin Windows ne peut contenir.</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>L&apos;outil d&apos;archivage n&apos;a pas pu être démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>L&apos;outil d&apos;archivage a signalé l&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Extraction des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archive&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Fichiers extraits&#xa0;:&lt;/b&gt; 0 sur %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Fichiers extraits&#xa0;:&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Aucun support cible n&apos;a été choisi pour l&apos;image %1.</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être lue&#xa0;: ce n&apos;est pas une image de CD, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>L&apos;image %1 est peut-être endommagée&#xa0;: %2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Ces chemins de l&apos;image sortiraient du support ou modifieraient la commande de l&apos;outil d&apos;archivage&#xa0;; ils ont donc été ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Après le redémarrage, choisissez l&apos;entrée Morva du menu pour démarrer.%1
Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>(Échec)</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>Installation du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 existe, l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Le fichier %1 existe déjà. Cliquez sur «&#xa0;Yes to All&#xa0;» pour l&apos;écraser sans plus être interrogé, sur «&#xa0;Yes&#xa0;» pour décider fichier par fichier, et sur «&#xa0;No&#xa0;» pour conserver votre version existante. Dans le doute, cliquez sur «&#xa0;Yes to All&#xa0;».</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>Le programme ne contient aucune ressource nommée %1.</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Le programme d&apos;installation de SYSLINUX n&apos;a pas pu être démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Le programme d&apos;installation de SYSLINUX n&apos;a pas pu rendre %1 amorçable (code de sortie %2).</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Impossible de copier %1 vers %2.</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Les informations de désinstallation n&apos;ont pas pu être écrites dans le registre.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Impossible de sauvegarder %1 dans %2&#xa0;; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>L&apos;entrée du menu de démarrage de Windows n&apos;a pas pu être créée&#xa0;: bcdedit n&apos;a indiqué aucune nouvelle entrée.</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Les scripts de configuration du démarrage n&apos;ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>L&apos;entrée du menu de démarrage de Windows n&apos;a pas pu être configurée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>Arrêter l&apos;installation&#xa0;?</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>L&apos;installation a été arrêtée.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: il n&apos;est pas sur le support avec ses %2 octets.</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>%1 n&apos;est pas sur le support après avoir été écrit.</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>l&apos;installation a été arrêtée.</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>le transfert n&apos;est pas allé jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>la réponse du serveur commençait par plus de %1 octets de lignes d&apos;en-tête.</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>%1 n&apos;a pas pu être écrit (le support est-il plein&#xa0;?).</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>moins de %1 octets sont arrivés en %2 secondes.</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>le serveur a refusé l&apos;accès au fichier (%1).</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>le fichier n&apos;a pas pu être déplacé vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>Les éléments suivants n&apos;ont pas pu être supprimés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Impossible de copier %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>%1 n&apos;est pas sur le support avec ses %2 octets après la copie.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>%1 est absent du support.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>%1 entrées de l&apos;image ont été ignorées&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>%1 n&apos;a pas pu être remplacé.</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 n&apos;est pas le fichier écrit par l&apos;installation précédente (il a été modifié). Supprimez d&apos;abord l&apos;installation précédente.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Impossible de sauvegarder %1 dans %2&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>Aucun noyau Linux n&apos;a été trouvé dans l&apos;image %1.</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>Aucun initrd n&apos;a été trouvé dans l&apos;image %1.</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>Rien n&apos;a été copié vers %1.</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>L&apos;image est peut-être endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (un nom qui sortirait du support ou que Windows n&apos;accepte pas)</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (un chemin plus long que ce que Windows autorise)</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (un nom qui ne peut pas être transmis à l&apos;outil d&apos;archivage)</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (Windows ou Morva y garde son propre fichier)</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (un dossier de ce nom se trouve sur le support)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (l&apos;outil d&apos;archivage affiche ce nom modifié&#xa0;; il ne peut donc pas être extrait)</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>%1 fichiers de l&apos;image ne sont pas sur %2 après l&apos;extraction&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>L&apos;outil d&apos;archivage a signalé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Le noyau Linux %1 de l&apos;image n&apos;a pas pu être copié vers %2.</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>L&apos;initrd %1 de l&apos;image n&apos;a pas pu être copié vers %2.</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1 (lors de l&apos;écriture de %2)</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>Le support %1 n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>« Redémarrer maintenant » démarre une fois le système de Morva ; le démarrage suivant est de nouveau Windows. Le menu de démarrage du micrologiciel garde une entrée « Morva » jusqu&apos;à la désinstallation de Morva.
Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>L&apos;entrée du menu de démarrage de Windows n&apos;a pas pu être configurée : bcdedit s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Les droits d&apos;accès de %1 n&apos;ont pas pu être réglés pour que seuls les administrateurs puissent le modifier : %2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker protège %1</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker protège %1. Démarrer le système de Morva change ce avec quoi le PC démarre : le prochain démarrage de Windows peut donc demander la clé de récupération BitLocker. Gardez-la à portée de main (elle se trouve dans votre compte Microsoft ou là où vous l&apos;avez enregistrée). Morva suspend la protection pour un redémarrage.
Continuer ?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker protège %1 et l&apos;installation n&apos;a pas été confirmée ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>La protection BitLocker de %1 est suspendue jusqu&apos;au prochain redémarrage.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>La protection BitLocker de %1 n&apos;a pas pu être suspendue (%2) : le prochain démarrage de Windows peut demander la clé de récupération.</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Aucune lettre de lecteur n&apos;a pu être attribuée à la partition système EFI : %1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé et le noyau %1 n&apos;est pas signé : le PC refuserait de le démarrer.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé et le noyau %1 est signé, mais pas avec la clé de Debian : le PC refuserait de le démarrer.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé et %1 n&apos;est pas un noyau que l&apos;UEFI peut démarrer : le PC refuserait de le démarrer.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>Rien n&apos;a été modifié. Désactivez Secure Boot dans les réglages du micrologiciel du PC, utilisez la cible Clé USB, ou choisissez un système dont le noyau est signé avec la clé de Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1 (son noyau n&apos;est pas signé avec la clé de Debian, qu&apos;exige Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>La partition système EFI (%1) a %2 libres, et Morva y a besoin de %3 pour ses fichiers de démarrage et les noyaux. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>L&apos;entrée de démarrage du micrologiciel n&apos;a pas pu être créée : bcdedit n&apos;a nommé aucune nouvelle entrée (%1).</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>L&apos;entrée de démarrage du micrologiciel n&apos;a pas pu être configurée : %1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Les fichiers sont sur %1, un lecteur NTFS : le système live doit savoir lire NTFS pour les y trouver. Tous ne le savent pas (les systèmes live de Debian 12 ne le savent pas) ; le README indique ce que l&apos;on sait.</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (il n&apos;a pas pu être mis de côté pour être remplacé ; il a donc été conservé)</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>ce n&apos;est pas du JSON (ligne %1&#xa0;: %2).</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name&#xa0;: %2 y figure deux fois.</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]&#xa0;: %3 (%4) y figure deux fois.</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>la réponse dépasse %1 octets.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Le catalogue %1 ne peut pas être utilisé&#xa0;: %2
Morva affiche son propre catalogue à la place.</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>le catalogue de %1 est défectueux&#xa0;: %2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>le catalogue n&apos;a pas pu être récupéré depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>le catalogue</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>La liste de sommes de contrôle n&apos;a pas pu être récupérée. %1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>La liste de sommes de contrôle %1 ne contient aucun SHA-256 pour %2.</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Le téléchargement de %1 n&apos;a pas été vérifié&#xa0;: le catalogue ne donne aucune somme de contrôle pour lui.</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Le téléchargement de %1 n&apos;est pas l&apos;image publiée&#xa0;: son SHA-256 est %2, mais %3 donne %4. Le fichier a été supprimé.</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Le téléchargement de %1 %2 n&apos;a pas été vérifié&#xa0;: le catalogue ne donne aucune somme de contrôle pour lui.</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>Le catalogue</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 doit être %2.</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 doit être l&apos;un de %2.</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 ne doit pas être vide.</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 doit compter au moins %2 caractères.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 doit compter au plus %2 caractères.</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 n&apos;a pas la forme attendue : &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 doit valoir au moins %2.</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 doit contenir au moins %2 entrées.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 est absent.</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 n&apos;est pas un champ que le catalogue connaît.</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>Lecture de la liste des fichiers de %1...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (un nom contenant un caractère de contrôle ou des octets qui ne sont pas du texte, que l&apos;outil d&apos;archives ne peut pas recevoir)</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (un nom avec un caractère que Windows n&apos;autorise pas, ou un point ou un espace final, que Windows modifie)</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (un nom que Windows réserve à un périphérique)</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (un nom de la forme que Windows donne comme nom court à un autre fichier)</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva y écrit son propre fichier)</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (un nom contenant une barre oblique inverse, que Windows prend pour un dossier)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (l&apos;outil d&apos;archives affiche un autre nom de l&apos;image de la même façon)</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows le prend pour %2, que l&apos;image contient aussi)</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (un fichier y a été enregistré pendant que Morva travaillait ; il a été conservé)</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>Vérification des fichiers écrits sur %1...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (l&apos;outil d&apos;archives l&apos;a écrit sous un nom que l&apos;image ne liste pas ; il a été supprimé)</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Le fichier téléchargé %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Vérification du téléchargement…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Fichier&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Le fichier téléchargé %1 n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Le serveur ne reprend pas les téléchargements&#xa0;; le téléchargement recommence depuis le début.</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Les fichiers ont besoin de %1 sur %2, mais seuls %3 y sont libres. Libérez de la place sur le lecteur ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>Choisissez un lecteur USB</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 est le lecteur depuis lequel Windows démarre ; choisissez un lecteur USB.</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>Pas un lecteur USB</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 est un disque fixe, pas un lecteur USB. Morva y copierait les fichiers et y écrirait le code de démarrage de SYSLINUX. L&apos;utiliser quand même ?</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>Format du lecteur non pris en charge</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 est formaté en %2. Formatez-le en FAT32 et réessayez.</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>Pas assez de place</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1 (conservé sous %2)</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>l&apos;entrée de micrologiciel enregistrée %1 n&apos;est pas un identifiant tel que bcdedit en donne.</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 n&apos;a pas pris effet (bcdedit s&apos;est terminé avec le code %2).</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>aucune lettre de lecteur n&apos;a pu être attribuée à la partition système EFI : %1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>des fichiers de %1 n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 est en %2 : beaucoup de PC UEFI ne peuvent pas démarrer dessus.</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>Les PC BIOS démarrent le lecteur tel quel. Formaté en FAT32, il démarre aussi sur les PC UEFI, si l’image a un chargeur UEFI.</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Après le redémarrage, choisissez le lecteur USB dans le menu de démarrage du PC. %1
Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>L’installation ne s’est pas terminée.
Échec de %1 : %2
Appuyez sur Retour pour choisir à nouveau, ou sur Quitter pour fermer Morva.</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Le lecteur démarre sur les PC avec BIOS et avec UEFI.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Le lecteur démarre sur les PC BIOS, et sur les PC UEFI seulement si le micrologiciel lit son système de fichiers : beaucoup ne lisent que FAT32.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Le lecteur ne démarre que sur les PC BIOS : l’image n’a pas de chargeur UEFI, donc un PC qui démarre seulement en UEFI ne démarrera pas dessus.</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Distribution ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Version ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 demande environ %2 sur %3 (les %4 de l’image et ce qu’ajoutent les clusters de %5 du lecteur), mais seuls %6 y sont libres. Libérez de la place sur le lecteur ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Le téléchargement de %1 demande %2 dans le dossier temporaire %3, mais seuls %4 y sont libres. Libérez-y de la place et réessayez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Extraits :&lt;/b&gt; %1 fichiers sur %2 — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Vérifié :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Téléchargé :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>La connexion a été coupée après %1 ; le téléchargement reprend à partir de là (essai %2 sur %3).</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>environ %1 h %2 min restantes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>lodestrapui</name>
    <message>
        <source>Lodestrap</source>
        <translation>Lodestrap</translation>
    </message>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Choisir dans une liste de distributions prises en charge</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indiquer un fichier image disque à charger</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indiquer manuellement un noyau et un initrd à charger</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Sélectionnez le support cible de l&apos;installation</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Sélectionnez le type de cible de l&apos;installation</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Sélectionnez la version de la distribution</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Sélectionner le fichier image disque</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Sélectionnez le type d&apos;image disque</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indiquez un fichier image de disquette ou de disque dur, ou une image de CD (ISO), à charger</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indiquez un fichier noyau à charger</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Sélectionner le fichier noyau</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indiquez un fichier initrd à charger</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>Initrd</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Sélectionner le fichier initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Sélectionner le fichier syslinux.cfg ou isolinux.cfg</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indiquez les paramètres et options à transmettre au noyau</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Cette option &lt;b&gt;potentiellement dangereuse&lt;/b&gt; affiche tous les supports dans la liste déroulante «&#xa0;Cible&#xa0;». Ne l&apos;activez que si vous savez ce que vous faites&#xa0;; avec cette option, l&apos;installation échouera probablement, ou peut entraîner des problèmes au démarrage du système.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>Afficher tous les supports (prudence)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Cette option &lt;b&gt;potentiellement dangereuse&lt;/b&gt; formate le support sélectionné et efface toutes ses données. Elle ne devrait pas être nécessaire avec une clé USB ordinaire.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Formater le support (efface tout)</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Installation terminée, redémarrage</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installation du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extraction et copie des fichiers</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>Arrêter l’installation et remettre ce qu’elle a changé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Retour à la première page, avec les choix tels qu’ils étaient</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Désinstallation de %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 est actuellement installé. Supprimer la version existante&#xa0;?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 a été désinstallé.</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>le script d&apos;annulation n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>Les informations d&apos;installation n&apos;indiquent aucun support. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>Les informations d&apos;installation indiquent le support %1, qui n&apos;existe pas. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>Les informations d&apos;installation indiquent le support %1, qui n&apos;est pas le disque système %2. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>%1 n&apos;a pas été désinstallé</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 n&apos;est pas le fichier écrit par cette installation (il a été modifié, ou placé là par autre chose). Rien n&apos;a été supprimé. Remettez l&apos;original en place ou supprimez le fichier, puis relancez %2.</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>L&apos;entrée du menu de démarrage n&apos;a pas pu être supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>l&apos;entrée Morva dans %1</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit n&apos;a pas pu lire la configuration de démarrage (il s&apos;est terminé avec le code %1).</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>l&apos;entrée {%1} est toujours dans le menu de démarrage.</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>l&apos;entrée Morva du menu de démarrage (son script d&apos;annulation %1 manque)</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>les dossiers de l&apos;image (leur liste %1 manque)</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>les fichiers de l&apos;image (leur liste %1 manque)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 n&apos;a pas été entièrement désinstallé</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>La suppression n&apos;a pas pu tout retirer. Encore présent : %1</translation>
    </message>
</context>
</TS>

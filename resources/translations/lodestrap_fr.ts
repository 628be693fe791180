<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>lodestrap</name>
    <message>
        <location filename="../../app/drivelist.cpp" line="41"/>
        <location filename="../../app/lodestrap.cpp" line="33"/>
        <source>Hard Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <location filename="../../app/drivelist.cpp" line="43"/>
        <location filename="../../app/drivenote.cpp" line="15"/>
        <location filename="../../app/lodestrap.cpp" line="34"/>
        <location filename="../../app/lodestrap.cpp" line="43"/>
        <location filename="../../app/persistencechoice.cpp" line="53"/>
        <location filename="../../app/validation.cpp" line="18"/>
        <source>USB Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="35"/>
        <location filename="../../app/lodestrap.cpp" line="95"/>
        <location filename="../../app/persistencechoice.cpp" line="54"/>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="36"/>
        <location filename="../../app/lodestrap.cpp" line="100"/>
        <source>Floppy</source>
        <translation>Floppy</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="90"/>
        <source>Open Disk Image File</source>
        <translation>Ouvrir un fichier image disque</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="110"/>
        <source>Open Kernel File</source>
        <translation>Ouvrir un fichier noyau</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="116"/>
        <source>Open Initrd File</source>
        <translation>Ouvrir un fichier initrd</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="122"/>
        <source>Open Bootloader Config File</source>
        <translation>Ouvrir un fichier de configuration du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="25"/>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Bienvenue dans &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, l&apos;installateur de systèmes live Morva. Utilisation&#xa0;:&lt;ol&gt;&lt;li&gt;Sélectionnez une distribution et une version à télécharger dans la liste ci-dessus, ou indiquez manuellement ci-dessous les fichiers à charger.&lt;/li&gt;&lt;li&gt;Sélectionnez un type d&apos;installation, puis cliquez sur OK pour lancer l&apos;installation.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="41"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; BLAG Linux And GNU est une distribution libre fondée sur Fedora, dont le bureau est composé uniquement de logiciels libres.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; Cette image sert uniquement à l&apos;installation&#xa0;; elle ne fonctionne pas comme système live.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="48"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; dyne:bolic est un système live pour artistes et militants, avec des logiciels pour le son, la vidéo et la diffusion en continu, qui fonctionne directement depuis le support.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="54"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; gNewSense est une distribution libre fondée sur Debian et Ubuntu, dont tous les composants non libres ont été retirés.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; Il s&apos;agit d&apos;un CD live contenant des utilitaires courants&#xa0;; il peut aussi installer le système sur le disque dur.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="61"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; GNUstep Live est un système live qui présente le bureau GNUstep et ses outils de développement.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="66"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; Musix GNU+Linux est un système live pour musiciens, avec des logiciels pour enregistrer, éditer et composer de la musique.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; Pour la version DVD 1.0R4, la clé USB doit faire au moins 2 Go.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="73"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; UTUTO est une distribution libre, compilée à partir des sources pour chaque famille de processeurs, réalisée en Argentine.&lt;br/&gt;&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; La clé USB doit faire au moins 2 Go.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="190"/>
        <location filename="../../catalog/downloadtable.cpp" line="199"/>
        <source>Morva has no download for %1 %2.</source>
        <translation>Morva ne propose aucun téléchargement pour %1 %2.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="80"/>
        <location filename="../../catalog/downloadtable.cpp" line="103"/>
        <location filename="../../catalog/downloadtable.cpp" line="131"/>
        <location filename="../../catalog/downloadtable.cpp" line="207"/>
        <location filename="../../image/onepass.cpp" line="119"/>
        <location filename="../../run/writtencheck.cpp" line="106"/>
        <source>No temporary file could be made in %1.</source>
        <translation>Impossible de créer un fichier temporaire dans %1.</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="35"/>
        <source>Installation failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="36"/>
        <source>%1 failed: %2</source>
        <translation>Échec de l&apos;étape «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="120"/>
        <source>Preparing the drive</source>
        <translation>Préparation du support</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="117"/>
        <source>Copying the boot files</source>
        <translation>Copie des fichiers d&apos;amorçage</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="150"/>
        <source>Making Morva&apos;s partition</source>
        <translation>Création de la partition de Morva</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="156"/>
        <source>Extracting and copying files</source>
        <translation>Extraction et copie des fichiers</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="158"/>
        <source>Downloading and installing %1</source>
        <translation>Téléchargement et installation de %1</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="252"/>
        <source>Checking the written files</source>
        <translation>Vérification des fichiers écrits</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="20"/>
        <source>Insert a USB flash drive</source>
        <translation>Insérez une clé USB</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="21"/>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Aucune clé USB n&apos;a été trouvée. Si vous avez déjà inséré une clé USB, essayez de la reformater en FAT32.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>Select a distro</source>
        <translation>Sélectionnez une distribution</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>You must select a distribution to load.</source>
        <translation>Vous devez sélectionner une distribution à charger.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>Select a disk image file</source>
        <translation>Sélectionnez un fichier image disque</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>You must select a disk image file to load.</source>
        <translation>Vous devez sélectionner un fichier image disque à charger.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="36"/>
        <source>Select a kernel and/or initrd file</source>
        <translation>Sélectionnez un fichier noyau et/ou initrd</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="37"/>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Vous devez sélectionner un fichier noyau et/ou initrd à charger.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="44"/>
        <source>Diskimage file not found</source>
        <translation>Fichier image disque introuvable</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="47"/>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Le fichier image disque indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="46"/>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Le fichier image disque indiqué, %1, est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="52"/>
        <source>Kernel file not found</source>
        <translation>Fichier noyau introuvable</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="55"/>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Le fichier noyau indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="54"/>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Le fichier noyau indiqué, %1, est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="61"/>
        <source>Initrd file not found</source>
        <translation>Fichier initrd introuvable</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="64"/>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Le fichier initrd indiqué, %1, n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="63"/>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Le fichier initrd indiqué, %1, est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="348"/>
        <source>No address was given for the download.</source>
        <translation>Aucune adresse n&apos;a été donnée pour le téléchargement.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="353"/>
        <source>The download of %1 failed: %2</source>
        <translation>Le téléchargement de %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="357"/>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>le fichier %1 déjà présent n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="24"/>
        <location filename="../../net/download.cpp" line="361"/>
        <source>the network library could not be started.</source>
        <translation>la bibliothèque réseau n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="388"/>
        <source>Downloading files, plese wait...</source>
        <translation>Téléchargement des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="391"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="394"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="400"/>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 n&apos;est pas une adresse HTTP, HTTPS ou FTP.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="404"/>
        <source>%1 names no server.</source>
        <translation>%1 ne désigne aucun serveur.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="372"/>
        <source>no temporary file could be made in %1.</source>
        <translation>impossible de créer un fichier temporaire dans %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="130"/>
        <location filename="../../boot/harddisk.cpp" line="171"/>
        <location filename="../../boot/harddisk.cpp" line="196"/>
        <location filename="../../boot/harddiskrun.cpp" line="176"/>
        <location filename="../../boot/harddiskrun.cpp" line="194"/>
        <location filename="../../boot/harddiskuefi.cpp" line="246"/>
        <location filename="../../boot/livepartition.cpp" line="97"/>
        <location filename="../../uninstall/uefiremoval.cpp" line="23"/>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="438"/>
        <source>the server sent it on more than %1 times.</source>
        <translation>le serveur a redirigé la demande plus de %1 fois.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="453"/>
        <source>The server&apos;s answer did not continue the download (%1); the download starts again from the beginning.</source>
        <translation>La réponse du serveur n&apos;a pas poursuivi le téléchargement (%1) ; le téléchargement recommence depuis le début.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="458"/>
        <source>the server&apos;s answer to a resumed request did not continue the file: %1.</source>
        <translation>la réponse du serveur à une requête de reprise n&apos;a pas poursuivi le fichier : %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="498"/>
        <source>the server answered %1 without naming a new address.</source>
        <translation>le serveur a répondu %1 sans indiquer de nouvelle adresse.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="500"/>
        <source>the server answered %1.</source>
        <translation>le serveur a répondu %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="502"/>
        <location filename="../../net/download.cpp" line="529"/>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>la connexion s&apos;est interrompue après %1 octets sur %2.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="510"/>
        <source>the server %1 could not be found.</source>
        <translation>le serveur %1 est introuvable.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="513"/>
        <source>could not connect to host.</source>
        <translation>impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="522"/>
        <source>nothing arrived for %1 seconds.</source>
        <translation>rien n&apos;est arrivé pendant %1 secondes.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="530"/>
        <source>the connection broke off after %1 bytes.</source>
        <translation>la connexion s&apos;est interrompue après %1 octets.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="533"/>
        <source>the server refused the login.</source>
        <translation>le serveur a refusé l&apos;identification.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="541"/>
        <source>the server has no such file.</source>
        <translation>le serveur ne possède pas ce fichier.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="544"/>
        <source>the server refused access to the file.</source>
        <translation>le serveur a refusé l&apos;accès au fichier.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="547"/>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>le certificat du serveur n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="550"/>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>les certificats de confiance n&apos;ont pas pu être lus, le certificat du serveur n&apos;a donc pas pu être vérifié.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="554"/>
        <source>no secure connection could be made.</source>
        <translation>aucune connexion sécurisée n&apos;a pu être établie.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="208"/>
        <location filename="../../image/onepass.cpp" line="83"/>
        <source>The archive tool could not be written to %1.</source>
        <translation>L&apos;outil d&apos;archivage n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="209"/>
        <location filename="../../image/onepass.cpp" line="84"/>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Le chemin %1 contient un guillemet double, ce qu&apos;aucun chemin Windows ne peut contenir.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="230"/>
        <location filename="../../image/onepass.cpp" line="277"/>
        <source>The archive tool could not be started: %1</source>
        <translation>L&apos;outil d&apos;archivage n&apos;a pas pu être démarré&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="232"/>
        <location filename="../../image/diskimage.cpp" line="647"/>
        <source>The archive tool reported error %1.</source>
        <translation>L&apos;outil d&apos;archivage a signalé l&apos;erreur %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="292"/>
        <location filename="../../image/onepass.cpp" line="150"/>
        <source>Extracting files, please wait...</source>
        <translation>Extraction des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="293"/>
        <location filename="../../image/onepass.cpp" line="151"/>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archive&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="294"/>
        <location filename="../../image/onepass.cpp" line="152"/>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="295"/>
        <location filename="../../image/onepass.cpp" line="153"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="296"/>
        <location filename="../../image/onepass.cpp" line="154"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Fichiers extraits&#xa0;:&lt;/b&gt; 0 sur %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="300"/>
        <location filename="../../image/onepass.cpp" line="190"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Source&#xa0;:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="301"/>
        <location filename="../../image/onepass.cpp" line="193"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destination&#xa0;:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="302"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Fichiers extraits&#xa0;:&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="84"/>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Aucun support cible n&apos;a été choisi pour l&apos;image %1.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="125"/>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être lue&#xa0;: ce n&apos;est pas une image de CD, ou elle est endommagée.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="649"/>
        <source>The image %1 may be damaged: %2</source>
        <translation>L&apos;image %1 est peut-être endommagée&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="734"/>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Ces chemins de l&apos;image sortiraient du support ou modifieraient la commande de l&apos;outil d&apos;archivage&#xa0;; ils ont donc été ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="21"/>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Après le redémarrage, choisissez l&apos;entrée Morva du menu pour démarrer.%1
Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="68"/>
        <source>(Failed)</source>
        <translation>(Échec)</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="90"/>
        <location filename="../../boot/usbboot.cpp" line="20"/>
        <location filename="../../run/installrun.cpp" line="245"/>
        <source>Installing the boot loader</source>
        <translation>Installation du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="8"/>
        <source>%1 exists, overwrite?</source>
        <translation>%1 existe, l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="9"/>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Le fichier %1 existe déjà. Cliquez sur «&#xa0;Yes to All&#xa0;» pour l&apos;écraser sans plus être interrogé, sur «&#xa0;Yes&#xa0;» pour décider fichier par fichier, et sur «&#xa0;No&#xa0;» pour conserver votre version existante. Dans le doute, cliquez sur «&#xa0;Yes to All&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="38"/>
        <source>The program carries no resource named %1.</source>
        <translation>Le programme ne contient aucune ressource nommée %1.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="43"/>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Le programme d&apos;installation de SYSLINUX n&apos;a pas pu être démarré&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="45"/>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Le programme d&apos;installation de SYSLINUX n&apos;a pas pu rendre %1 amorçable (code de sortie %2).</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="106"/>
        <source>%1 could not be copied to %2.</source>
        <translation>Impossible de copier %1 vers %2.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="142"/>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Les informations de désinstallation n&apos;ont pas pu être écrites dans le registre.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="164"/>
        <location filename="../../boot/harddisk.cpp" line="185"/>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Impossible de sauvegarder %1 dans %2&#xa0;; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="256"/>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>L&apos;entrée du menu de démarrage de Windows n&apos;a pas pu être créée&#xa0;: bcdedit n&apos;a indiqué aucune nouvelle entrée.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="214"/>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Les scripts de configuration du démarrage n&apos;ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="286"/>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>L&apos;entrée du menu de démarrage de Windows n&apos;a pas pu être configurée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../app/windowclose.cpp" line="40"/>
        <source>Stop the installation?</source>
        <translation>Arrêter l&apos;installation&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../boot/externalapp.cpp" line="58"/>
        <location filename="../../boot/harddisk.cpp" line="252"/>
        <location filename="../../boot/livepartition.cpp" line="105"/>
        <location filename="../../boot/livepartitionrun.cpp" line="66"/>
        <location filename="../../boot/livepartitionrun.cpp" line="81"/>
        <location filename="../../image/diskimage.cpp" line="90"/>
        <source>The installation was stopped.</source>
        <translation>L&apos;installation a été arrêtée.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskbcd.cpp" line="39"/>
        <location filename="../../boot/persistencerun.cpp" line="139"/>
        <location filename="../../boot/resources.cpp" line="45"/>
        <location filename="../../boot/usbboot.cpp" line="65"/>
        <location filename="../../net/download.cpp" line="410"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="50"/>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: il n&apos;est pas sur le support avec ses %2 octets.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="67"/>
        <source>%1 is not on the drive after it was written.</source>
        <translation>%1 n&apos;est pas sur le support après avoir été écrit.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="424"/>
        <source>the installation was stopped.</source>
        <translation>l&apos;installation a été arrêtée.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="425"/>
        <source>the transfer did not reach its end.</source>
        <translation>le transfert n&apos;est pas allé jusqu&apos;au bout.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="429"/>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>la réponse du serveur commençait par plus de %1 octets de lignes d&apos;en-tête.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="504"/>
        <location filename="../../net/download.cpp" line="557"/>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>%1 n&apos;a pas pu être écrit (le support est-il plein&#xa0;?).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="518"/>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>moins de %1 octets sont arrivés en %2 secondes.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="538"/>
        <source>the server refused access to the file (%1).</source>
        <translation>le serveur a refusé l&apos;accès au fichier (%1).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="566"/>
        <source>the file could not be moved to %1: %2</source>
        <translation>le fichier n&apos;a pas pu être déplacé vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="48"/>
        <source>These could not be removed again: %1</source>
        <translation>Les éléments suivants n&apos;ont pas pu être supprimés&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="232"/>
        <location filename="../../catalog/downloadtable.cpp" line="178"/>
        <location filename="../../run/installrun.cpp" line="63"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Impossible de copier %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="69"/>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>%1 n&apos;est pas sur le support avec ses %2 octets après la copie.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="214"/>
        <location filename="../../boot/livepartitionrun.cpp" line="42"/>
        <location filename="../../boot/livepartitionrun.cpp" line="90"/>
        <location filename="../../boot/persistencerun.cpp" line="99"/>
        <location filename="../../run/installrun.cpp" line="85"/>
        <location filename="../../run/installrun.cpp" line="92"/>
        <source>The folder %1 could not be created: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="237"/>
        <source>%1 is missing on the drive.</source>
        <translation>%1 est absent du support.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="46"/>
        <location filename="../../image/diskimage.cpp" line="74"/>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="48"/>
        <source>%1 entries of the image were left out: %2</source>
        <translation>%1 entrées de l&apos;image ont été ignorées&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="104"/>
        <location filename="../../boot/harddisk.cpp" line="128"/>
        <location filename="../../boot/harddisk.cpp" line="218"/>
        <location filename="../../boot/harddiskuefi.cpp" line="241"/>
        <location filename="../../boot/resources.cpp" line="93"/>
        <source>%1 could not be replaced.</source>
        <translation>%1 n&apos;a pas pu être remplacé.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="34"/>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 n&apos;est pas le fichier écrit par l&apos;installation précédente (il a été modifié). Supprimez d&apos;abord l&apos;installation précédente.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="133"/>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Impossible de sauvegarder %1 dans %2&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="138"/>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>Aucun noyau Linux n&apos;a été trouvé dans l&apos;image %1.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="140"/>
        <source>No initrd was found in the image %1.</source>
        <translation>Aucun initrd n&apos;a été trouvé dans l&apos;image %1.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="141"/>
        <location filename="../../image/diskimage.cpp" line="149"/>
        <location filename="../../image/diskimage.cpp" line="161"/>
        <source>Nothing was copied to %1.</source>
        <translation>Rien n&apos;a été copié vers %1.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="143"/>
        <source>The image may be damaged: %1</source>
        <translation>L&apos;image est peut-être endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="195"/>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (un nom qui sortirait du support ou que Windows n&apos;accepte pas)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="219"/>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (un chemin plus long que ce que Windows autorise)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="235"/>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (un nom qui ne peut pas être transmis à l&apos;outil d&apos;archivage)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="241"/>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (Windows ou Morva y garde son propre fichier)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="278"/>
        <source>%1 (in %2, a folder Windows takes for %3, which the image also holds)</source>
        <translation>%1 (dans %2, un dossier que Windows prend pour %3, que l&apos;image contient aussi)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="358"/>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (un dossier de ce nom se trouve sur le support)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="603"/>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (l&apos;outil d&apos;archivage affiche ce nom modifié&#xa0;; il ne peut donc pas être extrait)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="640"/>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>%1 fichiers de l&apos;image ne sont pas sur %2 après l&apos;extraction&#xa0;: %3.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="645"/>
        <source>The archive tool reported: %1</source>
        <translation>L&apos;outil d&apos;archivage a signalé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="703"/>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Le noyau Linux %1 de l&apos;image n&apos;a pas pu être copié vers %2.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="705"/>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>L&apos;initrd %1 de l&apos;image n&apos;a pas pu être copié vers %2.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="224"/>
        <source>%1 (while writing %2)</source>
        <translation>%1 (lors de l&apos;écriture de %2)</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="280"/>
        <source>The drive %1 is no longer there.</source>
        <translation>Le support %1 n&apos;est plus disponible.</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="115"/>
        <source>Morva is already running.</source>
        <translation>Morva est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="23"/>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>« Redémarrer maintenant » démarre une fois le système de Morva ; le démarrage suivant est de nouveau Windows. Le menu de démarrage du micrologiciel garde une entrée « Morva » jusqu&apos;à la désinstallation de Morva.
Redémarrer maintenant ?</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="290"/>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>L&apos;entrée du menu de démarrage de Windows n&apos;a pas pu être configurée : bcdedit s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="301"/>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Les droits d&apos;accès de %1 n&apos;ont pas pu être réglés pour que seuls les administrateurs puissent le modifier : %2</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="23"/>
        <source>BitLocker protects %1</source>
        <translation>BitLocker protège %1</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="24"/>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker protège %1. Démarrer le système de Morva change ce avec quoi le PC démarre : le prochain démarrage de Windows peut donc demander la clé de récupération BitLocker. Gardez-la à portée de main (elle se trouve dans votre compte Microsoft ou là où vous l&apos;avez enregistrée). Morva suspend la protection pour un redémarrage.
Continuer ?</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="54"/>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker protège %1 et l&apos;installation n&apos;a pas été confirmée ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="73"/>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>La protection BitLocker de %1 est suspendue jusqu&apos;au prochain redémarrage.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="75"/>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>La protection BitLocker de %1 n&apos;a pas pu être suspendue (%2) : le prochain démarrage de Windows peut demander la clé de récupération.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="77"/>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="91"/>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Aucune lettre de lecteur n&apos;a pu être attribuée à la partition système EFI : %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="103"/>
        <source>The EFI System Partition (%1) has no free folder name for Morva&apos;s files.</source>
        <translation>La partition système EFI (%1) n&apos;a aucun nom de dossier libre pour les fichiers de Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="171"/>
        <source>%1 (its kernel is not signed with a key that the boot chain trusts, which Secure Boot needs)</source>
        <translation>%1 (son noyau n&apos;est pas signé avec une clé à laquelle la chaîne de démarrage fait confiance, ce qu&apos;exige Secure Boot)</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="199"/>
        <source>The EFI System Partition (%1) has %2 free (%3 bytes), and Morva needs %4 (%5 bytes) there for its boot files and the kernels. Nothing was changed.</source>
        <translation>La partition système EFI (%1) a %2 libres (%3 octets), et Morva y a besoin de %4 (%5 octets) pour ses fichiers de démarrage et les noyaux. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="12"/>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé et le noyau %1 n&apos;est pas signé : le PC refuserait de le démarrer.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="18"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but with no key that the image&apos;s own shim trusts, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé, et le noyau %1 est signé par « %2 », mais avec aucune clé à laquelle le shim propre de l&apos;image fait confiance ; le PC refuserait donc de le démarrer.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="22"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé, et le noyau %1 est signé par « %2 », mais pas avec la clé de Debian ; le PC refuserait donc de le démarrer.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="28"/>
        <source>Secure Boot is on, and the kernel %1 carries a signature that does not match its bytes (it was changed after signing), so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé, et le noyau %1 porte une signature qui ne correspond pas à ses octets (il a été modifié après la signature) ; le PC refuserait donc de le démarrer.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="35"/>
        <source>Secure Boot is on, and the kernel %1 is on the shim&apos;s list of revoked files, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé, et le noyau %1 figure sur la liste des fichiers révoqués du shim ; le PC refuserait donc de le démarrer.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="47"/>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system that carries its own signed boot chain (EFI\BOOT\BOOTX64.EFI with grubx64.efi beside it) or whose kernel is signed with Debian&apos;s key.</source>
        <translation>Rien n&apos;a été modifié. Désactivez Secure Boot dans les paramètres du micrologiciel du PC, ou utilisez la cible Clé USB, ou choisissez un système qui a sa propre chaîne de démarrage signée (EFI\BOOT\BOOTX64.EFI avec grubx64.efi à côté) ou dont le noyau est signé avec la clé de Debian.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="60"/>
        <source>it has no grubx64.efi beside EFI\BOOT\BOOTX64.EFI</source>
        <translation>il n&apos;a pas de grubx64.efi à côté de EFI\BOOT\BOOTX64.EFI</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="63"/>
        <source>its EFI\BOOT\BOOTX64.EFI is no shim (it names no vendor certificate)</source>
        <translation>son EFI\BOOT\BOOTX64.EFI n&apos;est pas un shim (il ne nomme aucun certificat de fournisseur)</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="67"/>
        <source>its grubx64.efi is not signed with a key its shim trusts</source>
        <translation>son grubx64.efi n&apos;est pas signé avec une clé à laquelle son shim fait confiance</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="70"/>
        <source>its GRUB would not read Morva&apos;s menu from Morva&apos;s folder on the EFI System Partition</source>
        <translation>son GRUB ne lirait pas le menu de Morva depuis le dossier de Morva sur la partition système EFI</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="73"/>
        <source>The image&apos;s own UEFI boot chain was not used (%1); Debian&apos;s signed shim and GRUB start it instead.</source>
        <translation>La chaîne de démarrage UEFI propre de l&apos;image n&apos;a pas été utilisée (%1) ; le shim et le GRUB signés de Debian la démarrent à la place.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation type="vanished">Secure Boot est activé et le noyau %1 est signé, mais pas avec la clé de Debian : le PC refuserait de le démarrer.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="41"/>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot est activé et %1 n&apos;est pas un noyau que l&apos;UEFI peut démarrer : le PC refuserait de le démarrer.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation type="vanished">Rien n&apos;a été modifié. Désactivez Secure Boot dans les réglages du micrologiciel du PC, utilisez la cible Clé USB, ou choisissez un système dont le noyau est signé avec la clé de Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation type="vanished">%1 (son noyau n&apos;est pas signé avec la clé de Debian, qu&apos;exige Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation type="vanished">La partition système EFI (%1) a %2 libres, et Morva y a besoin de %3 pour ses fichiers de démarrage et les noyaux. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="265"/>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>L&apos;entrée de démarrage du micrologiciel n&apos;a pas pu être créée : bcdedit n&apos;a nommé aucune nouvelle entrée (%1).</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="287"/>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>L&apos;entrée de démarrage du micrologiciel n&apos;a pas pu être configurée : %1 %2</translation>
    </message>
    <message>
        <location filename="../../boot/ntfsnote.cpp" line="16"/>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Les fichiers sont sur %1, un lecteur NTFS : le système live doit savoir lire NTFS pour les y trouver. Tous ne le savent pas (les systèmes live de Debian 12 ne le savent pas) ; le README indique ce que l&apos;on sait.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="29"/>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (il n&apos;a pas pu être mis de côté pour être remplacé ; il a donc été conservé)</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="55"/>
        <source>it is not JSON (line %1: %2).</source>
        <translation>ce n&apos;est pas du JSON (ligne %1&#xa0;: %2).</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="76"/>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name&#xa0;: %2 y figure deux fois.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="94"/>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]&#xa0;: %3 (%4) y figure deux fois.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="79"/>
        <source>the answer is larger than %1 bytes.</source>
        <translation>la réponse dépasse %1 octets.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="35"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Site web&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description&#xa0;:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="38"/>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Notes d’installation&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="82"/>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="88"/>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Le catalogue %1 ne peut pas être utilisé&#xa0;: %2
Morva affiche son propre catalogue à la place.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="180"/>
        <source>the catalog from %1 is broken: %2</source>
        <translation>le catalogue de %1 est défectueux&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="182"/>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>le catalogue n&apos;a pas pu être récupéré depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="190"/>
        <source>the catalog from %1 (of %2) is not newer than the one in use (of %3).</source>
        <translation>le catalogue de %1 (du %2) n&apos;est pas plus récent que celui utilisé (du %3).</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="98"/>
        <source>the catalog</source>
        <translation>le catalogue</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="107"/>
        <source>The checksum list could not be fetched. %1</source>
        <translation>La liste de sommes de contrôle n&apos;a pas pu être récupérée. %1</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="118"/>
        <source>The checksum list %1 does not list %2; it names %3.</source>
        <translation>La liste de sommes de contrôle %1 ne contient pas %2 ; elle nomme %3.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="123"/>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>La liste de sommes de contrôle %1 ne contient aucun SHA-256 pour %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="137"/>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Le téléchargement de %1 n&apos;a pas été vérifié&#xa0;: le catalogue ne donne aucune somme de contrôle pour lui.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="150"/>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Le téléchargement de %1 n&apos;est pas l&apos;image publiée&#xa0;: son SHA-256 est %2, mais %3 donne %4. Le fichier a été supprimé.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="202"/>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Le téléchargement de %1 %2 n&apos;a pas été vérifié&#xa0;: le catalogue ne donne aucune somme de contrôle pour lui.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="13"/>
        <source>The catalog</source>
        <translation>Le catalogue</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="18"/>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="20"/>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="22"/>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="24"/>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="26"/>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="28"/>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="75"/>
        <source>%1 must be %2.</source>
        <translation>%1 doit être %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="83"/>
        <source>%1 must be one of %2.</source>
        <translation>%1 doit être l&apos;un de %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="90"/>
        <location filename="../../catalog/jsonschema.cpp" line="113"/>
        <source>%1 must not be empty.</source>
        <translation>%1 ne doit pas être vide.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="91"/>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 doit compter au moins %2 caractères.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="95"/>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 doit compter au plus %2 caractères.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="101"/>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 n&apos;a pas la forme attendue : &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="106"/>
        <source>%1 must be at least %2.</source>
        <translation>%1 doit valoir au moins %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="114"/>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 doit contenir au moins %2 entrées.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="134"/>
        <source>%1 is missing.</source>
        <translation>%1 est absent.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="149"/>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 n&apos;est pas un champ que le catalogue connaît.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="102"/>
        <source>Reading the list of files of %1...</source>
        <translation>Lecture de la liste des fichiers de %1...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="222"/>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (un nom contenant un caractère de contrôle ou des octets qui ne sont pas du texte, que l&apos;outil d&apos;archives ne peut pas recevoir)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="225"/>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (un nom avec un caractère que Windows n&apos;autorise pas, ou un point ou un espace final, que Windows modifie)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="228"/>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (un nom que Windows réserve à un périphérique)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="230"/>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (un nom de la forme que Windows donne comme nom court à un autre fichier)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="243"/>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva y écrit son propre fichier)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="255"/>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (un nom contenant une barre oblique inverse, que Windows prend pour un dossier)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="306"/>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (l&apos;outil d&apos;archives affiche un autre nom de l&apos;image de la même façon)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="314"/>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows le prend pour %2, que l&apos;image contient aussi)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="400"/>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (un fichier y a été enregistré pendant que Morva travaillait ; il a été conservé)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="496"/>
        <source>Checking the files written to %1...</source>
        <translation>Vérification des fichiers écrits sur %1...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="567"/>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (l&apos;outil d&apos;archives l&apos;a écrit sous un nom que l&apos;image ne liste pas ; il a été supprimé)</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="20"/>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Le fichier téléchargé %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="23"/>
        <source>Checking the download…</source>
        <translation>Vérification du téléchargement…</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="24"/>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Fichier&#xa0;:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="65"/>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Le fichier téléchargé %1 n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="417"/>
        <location filename="../../net/download.cpp" line="482"/>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Le serveur ne reprend pas les téléchargements&#xa0;; le téléchargement recommence depuis le début.</translation>
    </message>
    <message>
        <location filename="../../run/drivechecks.cpp" line="28"/>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Les fichiers ont besoin de %1 sur %2, mais seuls %3 y sont libres. Libérez de la place sur le lecteur ou choisissez-en un autre.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="53"/>
        <source>Choose a USB drive</source>
        <translation>Choisissez un lecteur USB</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="54"/>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 est le lecteur depuis lequel Windows démarre ; choisissez un lecteur USB.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="58"/>
        <source>Not a USB drive</source>
        <translation>Pas un lecteur USB</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="59"/>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 est un disque fixe, pas un lecteur USB. Morva y copierait les fichiers et y écrirait le code de démarrage de SYSLINUX. L&apos;utiliser quand même ?</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="76"/>
        <source>Drive format not supported</source>
        <translation>Format du lecteur non pris en charge</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="77"/>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 est formaté en %2. Formatez-le en FAT32 et réessayez.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="85"/>
        <location filename="../../app/targetcheck.cpp" line="110"/>
        <location filename="../../app/targetcheck.cpp" line="118"/>
        <source>Not enough space</source>
        <translation>Pas assez de place</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="102"/>
        <source>File too large for FAT32</source>
        <translation>Fichier trop grand pour FAT32</translation>
    </message>
    <message>
        <location filename="../../run/keptaside.cpp" line="107"/>
        <source>%1 (kept as %2)</source>
        <translation>%1 (conservé sous %2)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="47"/>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>l&apos;entrée de micrologiciel enregistrée %1 n&apos;est pas un identifiant tel que bcdedit en donne.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="54"/>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="83"/>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 n&apos;a pas pris effet (bcdedit s&apos;est terminé avec le code %2).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="129"/>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>aucune lettre de lecteur n&apos;a pu être attribuée à la partition système EFI : %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="133"/>
        <source>files in %1 could not be removed.</source>
        <translation>des fichiers de %1 n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="22"/>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 est en %2 : beaucoup de PC UEFI ne peuvent pas démarrer dessus.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="23"/>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>Les PC BIOS démarrent le lecteur tel quel. Formaté en FAT32, il démarre aussi sur les PC UEFI, si l’image a un chargeur UEFI.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="36"/>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Après le redémarrage, choisissez le lecteur USB dans le menu de démarrage du PC. %1
Redémarrer maintenant ?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="70"/>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>L’installation ne s’est pas terminée.
Échec de %1 : %2
Appuyez sur Retour pour choisir à nouveau, ou sur Quitter pour fermer Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="45"/>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Le lecteur démarre sur les PC avec BIOS et avec UEFI.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="47"/>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Le lecteur démarre sur les PC BIOS, et sur les PC UEFI seulement si le micrologiciel lit son système de fichiers : beaucoup ne lisent que FAT32.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="53"/>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Le lecteur ne démarre que sur les PC BIOS : l’image n’a pas de chargeur UEFI, donc un PC qui démarre seulement en UEFI ne démarrera pas dessus.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="116"/>
        <location filename="../../app/validation.cpp" line="25"/>
        <source>== Select Distribution ==</source>
        <translation>== Distribution ==</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="115"/>
        <source>== Select Version ==</source>
        <translation>== Version ==</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="39"/>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 demande environ %2 sur %3 (les %4 de l’image et ce qu’ajoutent les clusters de %5 du lecteur), mais seuls %6 y sont libres. Libérez de la place sur le lecteur ou choisissez-en un autre.</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="48"/>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Le téléchargement de %1 demande %2 dans le dossier temporaire %3, mais seuls %4 y sont libres. Libérez-y de la place et réessayez.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="172"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Extraits :&lt;/b&gt; %1 fichiers sur %2 — %3</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="34"/>
        <location filename="../../net/checksum.cpp" line="52"/>
        <location filename="../../run/writtencheck.cpp" line="126"/>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Vérifié :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/progresspage.cpp" line="97"/>
        <location filename="../../app/progresspage.cpp" line="110"/>
        <location filename="../../net/download.cpp" line="395"/>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Téléchargé :&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="484"/>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>La connexion a été coupée après %1 ; le téléchargement reprend à partir de là (essai %2 sur %3).</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="12"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="38"/>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="42"/>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="43"/>
        <source>about %1 h %2 min left</source>
        <translation>environ %1 h %2 min restantes</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="49"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="23"/>
        <source>Keep changes on the drive</source>
        <translation>Garder les modifications sur le lecteur</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="29"/>
        <source>Room kept on the drive for the live system&apos;s changes</source>
        <translation>Place gardée sur le lecteur pour les modifications du système live</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="68"/>
        <source>Choose a USB drive first.</source>
        <translation>Choisissez d&apos;abord une clé USB.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="70"/>
        <source>The drive has %1 free; at least %2 are needed to keep changes.</source>
        <translation>Le lecteur a %1 libres ; il faut au moins %2 pour garder les modifications.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="76"/>
        <source>Choose a CD image first: whether its live system can keep changes is read from it.</source>
        <translation>Choisissez d&apos;abord une image CD : on y lit si son système live peut garder les modifications.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="105"/>
        <source>The live system keeps the files, programs and settings of one start for the next, in a file of the chosen size on the drive.</source>
        <translation>Le système live garde les fichiers, programmes et réglages d&apos;un démarrage au suivant, dans un fichier de la taille choisie sur le lecteur.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="107"/>
        <source>The live system keeps the files, programs and settings of one start for the next. Whether the chosen version&apos;s live system can is known once it is downloaded; the final page says so.</source>
        <translation>Le système live garde les fichiers, programmes et réglages d&apos;un démarrage au suivant. On sait si celui de la version choisie le peut une fois qu&apos;il est téléchargé ; la dernière page le dit.</translation>
    </message>
    <message>
        <location filename="../../boot/ext4image.cpp" line="331"/>
        <source>No file system of %1 bytes can be made.</source>
        <translation>Aucun système de fichiers de %1 octets ne peut être créé.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="77"/>
        <source>No room was kept for changes: %1</source>
        <translation>Aucune place n&apos;a été gardée pour les modifications : %1</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="84"/>
        <source>No room was kept for changes: %1 is a folder.</source>
        <translation>Aucune place n&apos;a été gardée pour les modifications : %1 est un dossier.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="104"/>
        <source>Making %1 for the live system&apos;s changes</source>
        <translation>Création de %1 pour les modifications du système live</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="109"/>
        <source>%1 for the live system&apos;s changes could not be written: %2</source>
        <translation>%1 pour les modifications du système live n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="146"/>
        <source>The live system keeps its changes in the existing %1 (%2), as before.</source>
        <translation>Le système live garde ses modifications dans le %1 existant (%2), comme avant.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="147"/>
        <source>%2 on the drive were kept for the live system&apos;s changes, in %1.</source>
        <translation>%2 du lecteur ont été gardés pour les modifications du système live, dans %1.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="150"/>
        <source>The live system is copied into memory at each start, so the drive can keep the changes.</source>
        <translation>Le système live est copié en mémoire à chaque démarrage, pour que le lecteur puisse garder les modifications.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="24"/>
        <source>The checksum list %1 names no file like %2.</source>
        <translation>La liste de sommes de contrôle %1 ne nomme aucun fichier comme %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="26"/>
        <source>The checksum list %1 names several files like %2 (%3), so which one is meant is not clear.</source>
        <translation>La liste de sommes de contrôle %1 nomme plusieurs fichiers comme %2 (%3) ; on ne sait donc pas lequel est visé.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="291"/>
        <location filename="../../image/bootentries.cpp" line="293"/>
        <location filename="../../image/syslinuxmenu.cpp" line="98"/>
        <source>The boot menu file %1 of the image is too large to read; the entries from it on were left out.</source>
        <translation>Le fichier de menu de démarrage %1 de l&apos;image est trop grand pour être lu ; les entrées à partir de lui ont été omises.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="377"/>
        <source>%1 (it boots a kernel that is not on the CD)</source>
        <translation>%1 (il démarre un noyau qui n&apos;est pas sur le CD)</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="379"/>
        <source>%1 (its initrd is not on the CD)</source>
        <translation>%1 (son initrd n&apos;est pas sur le CD)</translation>
    </message>
    <message>
        <location filename="../../image/livesystem.cpp" line="140"/>
        <source>Debian live (live-boot)</source>
        <translation>Debian live (live-boot)</translation>
    </message>
    <message>
        <location filename="../../image/livesystem.cpp" line="142"/>
        <source>Ubuntu live (casper)</source>
        <translation>Ubuntu live (casper)</translation>
    </message>
    <message>
        <location filename="../../image/livesystem.cpp" line="144"/>
        <source>Fedora live (dracut)</source>
        <translation>Fedora live (dracut)</translation>
    </message>
    <message>
        <location filename="../../image/syslinuxmenu.cpp" line="90"/>
        <source>The boot menu of the image includes more than %1 files; the files after them were not read.</source>
        <translation>Le menu de démarrage de l&apos;image inclut plus de %1 fichiers ; les fichiers suivants n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <location filename="../../image/syslinuxmenu.cpp" line="112"/>
        <source>The boot menu of the image has more than %1 lines; the lines after them were not read.</source>
        <translation>Le menu de démarrage de l&apos;image a plus de %1 lignes ; les lignes suivantes n&apos;ont pas été lues.</translation>
    </message>
    <message>
        <location filename="../../app/checkskip.cpp" line="11"/>
        <source>Skip the check</source>
        <translation>Passer la vérification</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="78"/>
        <source>Drive not formatted</source>
        <translation>Lecteur non formaté</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="88"/>
        <source>Format %1?</source>
        <translation>Formater %1 ?</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="89"/>
        <source>Format %1 as FAT32? Every file on the drive will be erased.</source>
        <translation>Formater %1 en FAT32 ? Tous les fichiers du lecteur seront effacés.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="37"/>
        <source>%1 holds a written CD image: it will be formatted as FAT32</source>
        <translation>%1 contient une image CD écrite : il sera formaté en FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="39"/>
        <source>%1 is one of several partitions or on a GPT disk: it will get one FAT32 partition</source>
        <translation>%1 est l&apos;une de plusieurs partitions ou sur un disque GPT : il recevra une seule partition FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="41"/>
        <source>%1 has no file system Windows can read: it will be formatted as FAT32</source>
        <translation>%1 n&apos;a aucun système de fichiers que Windows sache lire : il sera formaté en FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="49"/>
        <source>%1 is %2: it will be formatted as FAT32</source>
        <translation>%1 est en %2 : il sera formaté en FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="58"/>
        <source>%1 cannot be formatted: %2</source>
        <translation>%1 ne peut pas être formaté : %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="60"/>
        <source>%1 is on the disk Windows starts from; Morva formats only a USB drive.</source>
        <translation>%1 est sur le disque à partir duquel Windows démarre ; Morva ne formate qu&apos;un lecteur USB.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="62"/>
        <source>%1 is on a fixed disk that is not on the USB bus; Morva formats only a USB drive.</source>
        <translation>%1 est sur un disque fixe qui n&apos;est pas sur le bus USB ; Morva ne formate qu&apos;un lecteur USB.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="67"/>
        <source>%1 shares its disk with %2; Morva formats only a drive that is alone on its disk.</source>
        <translation>%1 partage son disque avec %2 ; Morva ne formate qu&apos;un lecteur seul sur son disque.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="71"/>
        <source>%1 has sectors of %2 bytes; Morva formats only drives with sectors of 512 bytes.</source>
        <translation>%1 a des secteurs de %2 octets ; Morva ne formate que les lecteurs aux secteurs de 512 octets.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="76"/>
        <source>%1 is too small for FAT32.</source>
        <translation>%1 est trop petit pour FAT32.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="111"/>
        <source>%1 could not be locked for formatting (a program may have files open on it): %2</source>
        <translation>%1 n&apos;a pas pu être verrouillé pour le formatage (un programme y a peut-être des fichiers ouverts) : %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="125"/>
        <location filename="../../drives/stickformat.cpp" line="127"/>
        <source>%1 could not be formatted: %2</source>
        <translation>%1 n&apos;a pas pu être formaté : %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="48"/>
        <source>%1 is %2; a FAT32 drive holds files of at most 4 GB.</source>
        <translation>%1 fait %2 ; un lecteur FAT32 contient des fichiers de 4 Go au plus.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="74"/>
        <source>The files need %1 on %2, but formatted as FAT32 it holds only %3. Choose a larger drive.</source>
        <translation>Les fichiers demandent %1 sur %2, mais formaté en FAT32 il n&apos;en contient que %3. Choisissez un lecteur plus grand.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="84"/>
        <source>Formatting %1 as FAT32…</source>
        <translation>Formatage de %1 en FAT32…</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="96"/>
        <source>&lt;b&gt;Written:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Écrit :&lt;/b&gt; %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="107"/>
        <source>%1 was formatted as FAT32 before the files were written.</source>
        <translation>%1 a été formaté en FAT32 avant l&apos;écriture des fichiers.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="84"/>
        <source>Checking the files written to %1…</source>
        <translation>Vérification des fichiers écrits sur %1…</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="95"/>
        <source>%1 could not be read back: %2</source>
        <translation>%1 n&apos;a pas pu être relu : %2</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="152"/>
        <source>The files on %1 were not read back: the check was skipped.</source>
        <translation>Les fichiers de %1 n&apos;ont pas été relus : la vérification a été passée.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="159"/>
        <source>The image %1 could not be read again to check %2.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être relue pour vérifier %2.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="162"/>
        <source>%1 is not on the drive as the image has it. The drive may be faulty, or it may report more space than it has.</source>
        <translation>%1 n&apos;est pas sur le lecteur tel que l&apos;image le contient. Le lecteur est peut-être défectueux, ou il annonce plus d&apos;espace qu&apos;il n&apos;en a.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="167"/>
        <source>Every file written to %1 was read back and matches the image.</source>
        <translation>Chaque fichier écrit sur %1 a été relu et correspond à l’image.</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="9"/>
        <source>A partition for the live system?</source>
        <translation>Une partition pour le système live ?</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="10"/>
        <source>This live system cannot read %1 (NTFS), so it would not find its files there. Morva can take %2 of %1&apos;s free space for a FAT32 partition of its own and put the system&apos;s files there. %1 gets the room back when Morva is removed.
Take %2 from %1 for Morva&apos;s partition?</source>
        <translation>Ce système live ne sait pas lire %1 (NTFS) et n&apos;y trouverait pas ses fichiers. Morva peut prendre %2 de l&apos;espace libre de %1 pour une partition FAT32 à lui et y mettre les fichiers du système. %1 récupère cet espace quand Morva est désinstallé.
Prendre %2 sur %1 pour la partition de Morva ?</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="103"/>
        <source>diskpart could not be started.</source>
        <translation>diskpart n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="113"/>
        <source>diskpart ended with code %1: %2</source>
        <translation>diskpart s&apos;est terminé avec le code %1 : %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="58"/>
        <source>%1 can give at most %2 for Morva&apos;s partition (it has %3 free, and Windows keeps some of it), and the live system needs %4 there. Nothing was changed.</source>
        <translation>%1 peut céder au plus %2 pour la partition de Morva (il a %3 de libre, et Windows en garde une partie), et le système live a besoin de %4. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="64"/>
        <source>No drive letter is free for Morva&apos;s partition. Nothing was changed.</source>
        <translation>Aucune lettre de lecteur n&apos;est libre pour la partition de Morva. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="84"/>
        <source>Morva&apos;s partition could not be made: diskpart ended, but %1 is no FAT32 drive.</source>
        <translation>La partition de Morva n&apos;a pas pu être créée : diskpart s&apos;est terminé, mais %1 n&apos;est pas un lecteur FAT32.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="86"/>
        <source>Morva&apos;s partition could not be made on %1: %2</source>
        <translation>La partition de Morva n&apos;a pas pu être créée sur %1 : %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="94"/>
        <source>The live system&apos;s files are on Morva&apos;s partition %1 (FAT32, %2), taken from %3. Removing Morva deletes it and gives %3 its room back.</source>
        <translation>Les fichiers du système live sont sur la partition de Morva %1 (FAT32, %2), prise sur %3. La désinstallation de Morva la supprime et rend cet espace à %3.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="125"/>
        <source>Morva&apos;s partition could not be given back to %1: %2</source>
        <translation>La partition de Morva n&apos;a pas pu être rendue à %1 : %2</translation>
    </message>
</context>
<context>
    <name>lodestrapui</name>
    <message>
        <location filename="../../app/lodestrapui.ui" line="8"/>
        <source>Lodestrap</source>
        <translation>Lodestrap</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="15"/>
        <location filename="../../app/lodestrapui.ui" line="31"/>
        <source>Select from a list of supported distributions</source>
        <translation>Choisir dans une liste de distributions prises en charge</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="16"/>
        <source>Distribution</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="21"/>
        <source>Specify a disk image file to load</source>
        <translation>Indiquer un fichier image disque à charger</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="22"/>
        <source>Diskimage</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="26"/>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indiquer manuellement un noyau et un initrd à charger</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="27"/>
        <source>Custom</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="40"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="44"/>
        <location filename="../../app/lodestrapui.ui" line="54"/>
        <source>Select the target drive to install to</source>
        <translation>Sélectionnez le support cible de l&apos;installation</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="45"/>
        <source>Drive:</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="58"/>
        <location filename="../../app/lodestrapui.ui" line="63"/>
        <source>Select the installation target type</source>
        <translation>Sélectionnez le type de cible de l&apos;installation</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="59"/>
        <source>Type:</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="67"/>
        <source>Select the distribution version</source>
        <translation>Sélectionnez la version de la distribution</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="85"/>
        <source>Select disk image file</source>
        <translation>Sélectionner le fichier image disque</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="86"/>
        <location filename="../../app/lodestrapui.ui" line="107"/>
        <location filename="../../app/lodestrapui.ui" line="123"/>
        <location filename="../../app/lodestrapui.ui" line="133"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="90"/>
        <source>Select the disk image type</source>
        <translation>Sélectionnez le type d&apos;image disque</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="94"/>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indiquez un fichier image de disquette ou de disque dur, ou une image de CD (ISO), à charger</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="101"/>
        <location filename="../../app/lodestrapui.ui" line="111"/>
        <source>Specify a kernel file to load</source>
        <translation>Indiquez un fichier noyau à charger</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="106"/>
        <source>Select kernel file</source>
        <translation>Sélectionner le fichier noyau</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="112"/>
        <source>Kernel:</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="116"/>
        <location filename="../../app/lodestrapui.ui" line="127"/>
        <source>Specify an initrd file to load</source>
        <translation>Indiquez un fichier initrd à charger</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="117"/>
        <source>Initrd:</source>
        <translation>Initrd</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="122"/>
        <source>Select initrd file</source>
        <translation>Sélectionner le fichier initrd</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="132"/>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Sélectionner le fichier syslinux.cfg ou isolinux.cfg</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="137"/>
        <location filename="../../app/lodestrapui.ui" line="141"/>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indiquez les paramètres et options à transmettre au noyau</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="142"/>
        <source>Options:</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="148"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Cette option &lt;b&gt;potentiellement dangereuse&lt;/b&gt; affiche tous les supports dans la liste déroulante «&#xa0;Cible&#xa0;». Ne l&apos;activez que si vous savez ce que vous faites&#xa0;; avec cette option, l&apos;installation échouera probablement, ou peut entraîner des problèmes au démarrage du système.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="149"/>
        <source>Show All Drives (Use with Care)</source>
        <translation>Afficher tous les supports (prudence)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="153"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Cette option &lt;b&gt;potentiellement dangereuse&lt;/b&gt; formate le support sélectionné et efface toutes ses données. Elle ne devrait pas être nécessaire avec une clé USB ordinaire.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="154"/>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Formater le support (efface tout)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="204"/>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Installation terminée, redémarrage</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="208"/>
        <source>3. Installing Bootloader</source>
        <translation>3. Installation du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="212"/>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Extraction et copie des fichiers</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="216"/>
        <source>1. Downloading Files</source>
        <translation>1. Téléchargement des fichiers</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="223"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="232"/>
        <source>Reboot Now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="169"/>
        <source>Stop the installation and put back what it changed</source>
        <translation>Arrêter l’installation et remettre ce qu’elle a changé</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="170"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="227"/>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Retour à la première page, avec les choix tels qu’ils étaient</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="228"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>persistence</name>
    <message>
        <location filename="../../boot/persistence.cpp" line="44"/>
        <source>At least %1 are needed to keep changes; %2 were chosen.</source>
        <translation>Il faut au moins %1 pour garder les modifications ; %2 ont été choisis.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="47"/>
        <source>A FAT32 drive holds no file of %1; at most %2 can be kept for changes.</source>
        <translation>Un lecteur FAT32 ne contient aucun fichier de %1 ; au plus %2 peuvent être gardés pour les modifications.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="50"/>
        <source>At most %1 can be kept for changes.</source>
        <translation>Au plus %1 peuvent être gardés pour les modifications.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="52"/>
        <source>%1 for changes do not fit on the drive: only %2 are free there.</source>
        <translation>%1 pour les modifications ne tiennent pas sur le lecteur : seuls %2 y sont libres.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="70"/>
        <source>The image&apos;s live system is not one that Morva can make keep its changes (Debian live, Ubuntu&apos;s casper and Fedora&apos;s dracut are).</source>
        <translation>Le système live de l&apos;image n&apos;est pas un de ceux que Morva sait faire garder les modifications (Debian live, casper d&apos;Ubuntu et dracut de Fedora le sont).</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="86"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory, and this PC&apos;s memory is not known.</source>
        <translation>Debian live ne garde les modifications dans un fichier sur la clé que si son système tourne en mémoire, et la mémoire de ce PC est inconnue.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="88"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory: that needs %1 of memory, this PC has %2.</source>
        <translation>Debian live ne garde les modifications dans un fichier sur la clé que si son système tourne en mémoire : il faut pour cela %1 de mémoire, ce PC en a %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="102"/>
        <source>The drive has neither a serial number nor a label by which the live system could find its changes.</source>
        <translation>Le lecteur n&apos;a ni numéro de série ni étiquette grâce auxquels le système live pourrait trouver ses modifications.</translation>
    </message>
</context>
<context>
    <name>resumecheck</name>
    <message>
        <location filename="../../net/resumecheck.cpp" line="49"/>
        <source>the server sent part of the file without saying which part</source>
        <translation>le serveur a envoyé une partie du fichier sans dire laquelle</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="50"/>
        <source>the server sent the file from byte %1 on, not from byte %2 as asked</source>
        <translation>le serveur a envoyé le fichier à partir de l&apos;octet %1, et non de l&apos;octet %2 comme demandé</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="54"/>
        <source>the file changed on the server (its ETag was %1 and is now %2)</source>
        <translation>le fichier a changé sur le serveur (son ETag était %1 et est maintenant %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="57"/>
        <source>the file changed on the server (it was dated %1 and is now dated %2)</source>
        <translation>le fichier a changé sur le serveur (il était daté du %1 et est maintenant daté du %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="60"/>
        <source>the file changed on the server (it had %1 bytes and now has %2)</source>
        <translation>le fichier a changé sur le serveur (il avait %1 octets et en a maintenant %2)</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <location filename="../../app/startup.cpp" line="122"/>
        <source>%1 Uninstaller</source>
        <translation>Désinstallation de %1</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="123"/>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 est actuellement installé. Supprimer la version existante&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="445"/>
        <source>Uninstallation Complete</source>
        <translation>Désinstallation terminée</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="446"/>
        <source>%1 has been uninstalled.</source>
        <translation>%1 a été désinstallé.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="118"/>
        <location filename="../../uninstall/uninstaller.cpp" line="171"/>
        <source>the undo script could not be started.</source>
        <translation>le script d&apos;annulation n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="173"/>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="198"/>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>Les informations d&apos;installation n&apos;indiquent aucun support. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="204"/>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>Les informations d&apos;installation indiquent le support %1, qui n&apos;existe pas. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="208"/>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>Les informations d&apos;installation indiquent le support %1, qui n&apos;est pas le disque système %2. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="309"/>
        <source>%1 was not uninstalled</source>
        <translation>%1 n&apos;a pas été désinstallé</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="324"/>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 n&apos;est pas le fichier écrit par cette installation (il a été modifié, ou placé là par autre chose). Rien n&apos;a été supprimé. Remettez l&apos;original en place ou supprimez le fichier, puis relancez %2.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="342"/>
        <location filename="../../uninstall/uninstaller.cpp" line="352"/>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>L&apos;entrée du menu de démarrage n&apos;a pas pu être supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="80"/>
        <source>the Morva entry in %1</source>
        <translation>l&apos;entrée Morva dans %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="124"/>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit n&apos;a pas pu lire la configuration de démarrage (il s&apos;est terminé avec le code %1).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="147"/>
        <source>the folder %1 could not be made again: %2</source>
        <translation>le dossier %1 n&apos;a pas pu être recréé : %2</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="177"/>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>l&apos;entrée {%1} est toujours dans le menu de démarrage.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="348"/>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>l&apos;entrée Morva du menu de démarrage (son script d&apos;annulation %1 manque)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="377"/>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>les dossiers de l&apos;image (leur liste %1 manque)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="378"/>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>les fichiers de l&apos;image (leur liste %1 manque)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="259"/>
        <source>%1 (changed since the installation)</source>
        <translation>%1 (modifié depuis l&apos;installation)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="285"/>
        <source>%1 (not written by the installation)</source>
        <translation>%1 (non écrit par l&apos;installation)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="292"/>
        <source>%1 (it holds a folder the installation did not make)</source>
        <translation>%1 (contient un dossier que l&apos;installation n&apos;a pas créé)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="408"/>
        <source>Morva&apos;s partition %1 (no drive has its serial %2 now, so nothing was deleted and %3 keeps its size)</source>
        <translation>la partition de Morva %1 (aucun lecteur n&apos;a plus son numéro de série %2 : rien n&apos;a été supprimé et %3 garde sa taille)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="415"/>
        <source>Morva&apos;s partition %1 (diskpart could not delete it and give its room back to %2: %3)</source>
        <translation>la partition de Morva %1 (diskpart n&apos;a pas pu la supprimer et rendre son espace à %2 : %3)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="440"/>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="441"/>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 n&apos;a pas été entièrement désinstallé</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="442"/>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>La suppression n&apos;a pas pu tout retirer. Encore présent : %1</translation>
    </message>
</context>
</TS>

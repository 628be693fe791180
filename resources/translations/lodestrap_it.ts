<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>lodestrap</name>
    <message>
        <source>Hard Disk</source>
        <translation>Hard disk</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Unità USB</translation>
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
        <translation>Apri file immagine disco</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Apri file kernel</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Apri file initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Apri file di configurazione del bootloader</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Benvenuto in &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, il programma di installazione per l&apos;avvio di sistemi live Morva. Uso:&lt;ol&gt;&lt;li&gt;Seleziona una distribuzione e una versione da scaricare dall&apos;elenco qui sopra, oppure indica manualmente qui sotto i file da caricare.&lt;/li&gt;&lt;li&gt;Seleziona un tipo di installazione e premi OK per iniziare l&apos;installazione.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Sito web:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Descrizione:&lt;/b&gt; BLAG Linux And GNU è una distribuzione libera basata su Fedora, con un desktop composto solo da software libero.&lt;br/&gt;&lt;b&gt;Note di installazione:&lt;/b&gt; Questa immagine serve solo per l&apos;installazione; non funziona come sistema live.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Sito web:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Descrizione:&lt;/b&gt; dyne:bolic è un sistema live per artisti e attivisti, con software per audio, video e streaming che funziona direttamente dall&apos;unità.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Sito web:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Descrizione:&lt;/b&gt; gNewSense è una distribuzione libera basata su Debian e Ubuntu, da cui è stato rimosso ogni componente non libero.&lt;br/&gt;&lt;b&gt;Note di installazione:&lt;/b&gt; Questo è un CD live con le utilità più comuni; può anche installare il sistema sul disco rigido.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Sito web:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Descrizione:&lt;/b&gt; GNUstep Live è un sistema live che mostra il desktop GNUstep e i suoi strumenti di sviluppo.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Sito web:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Descrizione:&lt;/b&gt; Musix GNU+Linux è un sistema live per musicisti, con software per registrare, modificare e comporre musica.&lt;br/&gt;&lt;b&gt;Note di installazione:&lt;/b&gt; Per la versione DVD 1.0R4 l&apos;unità USB deve avere almeno 2 GB.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Sito web:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Descrizione:&lt;/b&gt; UTUTO è una distribuzione libera realizzata in Argentina, compilata dai sorgenti per ogni famiglia di processori.&lt;br/&gt;&lt;b&gt;Note di installazione:&lt;/b&gt; L&apos;unità USB deve avere almeno 2 GB.</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>Morva non ha alcun download per %1 %2.</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>Impossibile creare un file temporaneo in %1.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Passaggio «%1» non riuscito: %2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>Preparazione dell&apos;unità</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>Copia dei file di avvio</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>Estrazione e copia dei file</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>Download e installazione di %1</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Inserisci una chiavetta USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Non è stata trovata alcuna chiavetta USB. Se hai già inserito un&apos;unità USB, prova a riformattarla come FAT32.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Seleziona una distribuzione</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Devi selezionare una distribuzione da caricare.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Seleziona un file immagine disco</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Devi selezionare un file immagine disco da caricare.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Seleziona un file kernel e/o initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Devi selezionare un file kernel e/o initrd da caricare.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>File immagine disco non trovato</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Il file immagine disco indicato %1 non esiste.</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Il file immagine disco indicato %1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>File kernel non trovato</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Il file kernel indicato %1 non esiste.</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Il file kernel indicato %1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>File initrd non trovato</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Il file initrd indicato %1 non esiste.</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Il file initrd indicato %1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>Non è stato indicato alcun indirizzo per il download.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>Il download di %1 non è riuscito: %2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>impossibile rimuovere il file %1 già presente.</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>impossibile avviare la libreria di rete.</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>Download dei file in corso, attendere...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Origine:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Destinazione:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 non è un indirizzo HTTP, HTTPS o FTP.</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>%1 non indica alcun server.</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>impossibile creare un file temporaneo in %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>il server ha reindirizzato la richiesta più di %1 volte.</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>il server ha risposto %1 senza indicare un nuovo indirizzo.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>il server ha risposto %1.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>la connessione si è interrotta dopo %1 di %2 byte.</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>impossibile trovare il server %1.</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>non è arrivato nulla per %1 secondi.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>la connessione si è interrotta dopo %1 byte.</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>il server ha rifiutato l&apos;accesso con le credenziali.</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>il server non ha questo file.</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>il server ha negato l&apos;accesso al file.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>impossibile verificare il certificato del server.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>impossibile leggere i certificati attendibili, quindi non è stato possibile verificare il certificato del server.</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>impossibile stabilire una connessione sicura.</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>Impossibile scrivere lo strumento di archiviazione in %1.</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Il percorso %1 contiene delle virgolette doppie, che nessun percorso di Windows può contenere.</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>Impossibile avviare lo strumento di archiviazione: %1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>Lo strumento di archiviazione ha segnalato l&apos;errore %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Estrazione dei file in corso, attendere...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archivio:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Origine:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Destinazione:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Estratti:&lt;/b&gt; 0 di %1 file</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Origine:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Destinazione:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Estratti:&lt;/b&gt; %1 di %2 file</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Non è stata scelta alcuna unità di destinazione per l&apos;immagine %1.</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Impossibile leggere l&apos;immagine %1: non è un&apos;immagine CD oppure è danneggiata.</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>L&apos;immagine %1 potrebbe essere danneggiata: %2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Questi percorsi dell&apos;immagine uscirebbero dall&apos;unità o modificherebbero il comando dello strumento di archiviazione, quindi sono stati esclusi: %1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Dopo il riavvio, seleziona la voce di menu Morva per avviare.%1
Riavviare ora?</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>(Non riuscito)</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>Installazione del bootloader</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 esiste, sovrascrivere?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Il file %1 esiste già. Premi «Yes to All» per sovrascriverlo senza che venga più chiesto, «Yes» per sovrascrivere i file uno alla volta e «No» per mantenere la versione esistente. Nel dubbio, premi «Yes to All».</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>Il programma non contiene alcuna risorsa di nome %1.</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Impossibile avviare il programma di installazione di SYSLINUX: %1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Il programma di installazione di SYSLINUX non è riuscito a rendere avviabile %1 (codice di uscita %2).</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Impossibile copiare %1 in %2.</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Impossibile scrivere nel registro le informazioni di disinstallazione.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Impossibile creare una copia di backup di %1 in %2; il file è rimasto invariato.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Impossibile creare la voce del menu di avvio di Windows: bcdedit non ha indicato alcuna nuova voce.</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Impossibile scrivere gli script di configurazione dell&apos;avvio in %1.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Impossibile configurare la voce del menu di avvio di Windows: %1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>Interrompere l&apos;installazione?</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>L&apos;installazione è stata interrotta.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>Impossibile scrivere %1: non si trova sull&apos;unità con i suoi %2 byte.</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>%1 non si trova sull&apos;unità dopo la scrittura.</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>l&apos;installazione è stata interrotta.</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>il trasferimento non è arrivato alla fine.</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>la risposta del server iniziava con più di %1 byte di righe di intestazione.</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>impossibile scrivere %1 (l&apos;unità è piena?).</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>sono arrivati meno di %1 byte in %2 secondi.</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>il server ha negato l&apos;accesso al file (%1).</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>impossibile spostare il file in %1: %2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>Impossibile rimuovere i seguenti elementi: %1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Impossibile copiare %1 in %2: %3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>%1 non si trova sull&apos;unità con i suoi %2 byte dopo la copia.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>%1 manca sull&apos;unità.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>%1 elementi dell&apos;immagine sono stati esclusi: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>Impossibile sostituire %1.</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 non è il file scritto dall&apos;installazione precedente (è stato modificato). Rimuovi prima l&apos;installazione precedente.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Impossibile creare una copia di backup di %1 in %2; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>Nessun kernel Linux trovato nell&apos;immagine %1.</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>Nessun initrd trovato nell&apos;immagine %1.</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>Non è stato copiato nulla in %1.</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>L&apos;immagine potrebbe essere danneggiata: %1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (un nome che uscirebbe dall&apos;unità o che Windows non accetta)</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (un percorso più lungo di quanto consentito da Windows)</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (un nome che non può essere passato allo strumento di archiviazione)</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (Windows o Morva vi conserva un proprio file)</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (sull&apos;unità c&apos;è una cartella con questo nome)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (lo strumento di archiviazione mostra questo nome modificato, quindi non può essere estratto)</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>%1 file dell&apos;immagine non si trovano su %2 dopo l&apos;estrazione: %3.</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>Lo strumento di archiviazione ha segnalato: %1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Impossibile copiare il kernel Linux %1 dell&apos;immagine in %2.</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Impossibile copiare l&apos;initrd %1 dell&apos;immagine in %2.</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1 (durante la scrittura di %2)</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>L&apos;unità %1 non è più presente.</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva è già in esecuzione.</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>«Riavvia ora» avvia una volta il sistema di Morva; l&apos;avvio successivo è di nuovo Windows. Il menu di avvio del firmware conserva una voce «Morva» finché Morva non viene disinstallato.
Riavviare ora?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Non è stato possibile configurare la voce del menu di avvio di Windows: bcdedit è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Non è stato possibile impostare i permessi di %1 in modo che solo gli amministratori possano modificarlo: %2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker protegge %1</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker protegge %1. L&apos;avvio del sistema di Morva cambia ciò con cui parte il PC, quindi il prossimo avvio di Windows potrebbe chiedere la chiave di ripristino di BitLocker. Tenetela a portata di mano (si trova nel vostro account Microsoft o dove l&apos;avete salvata). Morva sospende la protezione per un riavvio.
Continuare?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker protegge %1 e l&apos;installazione non è stata confermata; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>La protezione BitLocker di %1 è sospesa fino al prossimo riavvio.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Non è stato possibile sospendere la protezione BitLocker di %1 (%2): il prossimo avvio di Windows potrebbe chiedere la chiave di ripristino.</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde è terminato con il codice %1</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Non è stato possibile assegnare una lettera di unità alla partizione di sistema EFI: %1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot è attivo e il kernel %1 non è firmato, quindi il PC si rifiuterebbe di avviarlo.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot è attivo e il kernel %1 è firmato, ma non con la chiave di Debian, quindi il PC si rifiuterebbe di avviarlo.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot è attivo e %1 non è un kernel che UEFI possa avviare, quindi il PC si rifiuterebbe di avviarlo.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>Non è stato cambiato nulla. Disattivate Secure Boot nelle impostazioni del firmware del PC, usate la destinazione Unità USB o scegliete un sistema il cui kernel sia firmato con la chiave di Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1 (il suo kernel non è firmato con la chiave di Debian, richiesta da Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>La partizione di sistema EFI (%1) ha %2 liberi e Morva vi ha bisogno di %3 per i suoi file di avvio e i kernel. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Non è stato possibile creare la voce di avvio del firmware: bcdedit non ha indicato alcuna nuova voce (%1).</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Non è stato possibile configurare la voce di avvio del firmware: %1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>I file sono su %1, un&apos;unità NTFS: il sistema live deve saper leggere NTFS per trovarli lì. Non tutti ci riescono (i sistemi live di Debian 12 no); il README elenca ciò che è noto.</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (non è stato possibile metterlo da parte per sostituirlo, quindi è stato mantenuto)</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>non è JSON (riga %1: %2).</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 compare due volte.</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) compare due volte.</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>la risposta supera i %1 byte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Sito web:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Descrizione:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Note di installazione:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Il catalogo %1 non può essere usato: %2
Morva mostra invece il proprio catalogo.</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>il catalogo di %1 è difettoso: %2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>non è stato possibile ottenere il catalogo da %1: %2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>il catalogo</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Non è stato possibile ottenere l&apos;elenco dei checksum. %1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>L&apos;elenco dei checksum %1 non contiene alcun SHA-256 per %2.</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Il download di %1 non è stato controllato: il catalogo non ne indica alcun checksum.</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Il download di %1 non è l&apos;immagine pubblicata: il suo SHA-256 è %2, ma %3 indica %4. Il file è stato rimosso.</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Il download di %1 %2 non è stato controllato: il catalogo non ne indica alcun checksum.</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>Il catalogo</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>un elenco</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un testo</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un numero intero</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un numero</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 deve essere %2.</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 deve essere uno di %2.</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 non deve essere vuoto.</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 deve essere lungo almeno %2 caratteri.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 deve essere lungo al massimo %2 caratteri.</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 non ha la forma prevista: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 deve essere almeno %2.</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 deve contenere almeno %2 voci.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Manca %1.</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 non è un campo che il catalogo conosce.</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>Lettura dell&apos;elenco dei file di %1...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (un nome con un carattere di controllo o byte che non sono testo, che lo strumento di archivio non può ricevere)</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (un nome con un carattere che Windows non consente, o con un punto o uno spazio finale, che Windows modifica)</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (un nome che Windows riserva a un dispositivo)</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (un nome nella forma che Windows assegna come nome breve a un altro file)</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva vi scrive un proprio file)</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (un nome con una barra rovesciata, che Windows interpreta come cartella)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (lo strumento di archivio mostra un altro nome dell&apos;immagine allo stesso modo)</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows lo considera %2, che l&apos;immagine contiene anch&apos;essa)</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (un file è stato salvato lì mentre Morva lavorava; è stato mantenuto)</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>Verifica dei file scritti su %1...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (lo strumento di archivio lo ha scritto con un nome che l&apos;immagine non elenca; è stato rimosso)</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Non è stato possibile leggere il file scaricato %1: %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Controllo del download…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;File:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Non è stato possibile leggere fino in fondo il file scaricato %1.</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Il server non riprende i download; il download ricomincia dall&apos;inizio.</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>I file richiedono %1 su %2, ma lì sono liberi solo %3. Liberate spazio sull&apos;unità o sceglietene un&apos;altra.</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>Scegliete un&apos;unità USB</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 è l&apos;unità da cui si avvia Windows; scegliete un&apos;unità USB.</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>Non è un&apos;unità USB</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 è un disco fisso, non un&apos;unità USB. Morva vi copierebbe i file e vi scriverebbe il codice di avvio di SYSLINUX. Usarlo comunque?</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>Formato dell&apos;unità non supportato</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 è formattata come %2. Formattatela come FAT32 e riprovate.</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>Spazio insufficiente</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1 (conservato come %2)</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>la voce del firmware registrata %1 non è un identificatore come quelli dati da bcdedit.</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 non ha avuto effetto (bcdedit è terminato con il codice %2).</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>non è stato possibile assegnare una lettera di unità alla partizione di sistema EFI: %1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>non è stato possibile rimuovere file in %1.</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 è %2: molti PC UEFI non possono avviarsi da essa.</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>I PC BIOS avviano l’unità così com’è. Formattata in FAT32 si avvia anche sui PC UEFI, se l’immagine ha un caricatore UEFI.</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Dopo il riavvio, scegli l’unità USB nel menu di avvio del PC. %1
Riavviare ora?</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>L’installazione non è stata completata.
%1 non riuscito: %2
Premi Indietro per scegliere di nuovo, o Esci per chiudere Morva.</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>L’unità si avvia sui PC con BIOS e con UEFI.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>L’unità si avvia sui PC BIOS, e sui PC UEFI solo se il firmware legge il suo file system: molti leggono solo FAT32.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>L’unità si avvia solo sui PC BIOS: l’immagine non ha un caricatore UEFI, quindi un PC che si avvia solo con UEFI non si avvierà da essa.</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Distribuzione ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Versione ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 richiede circa %2 su %3 (i %4 dell’immagine e ciò che aggiungono i cluster da %5 dell’unità), ma lì sono liberi solo %6. Libera spazio sull’unità o scegline un’altra.</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Lo scaricamento di %1 richiede %2 nella cartella temporanea %3, ma lì sono liberi solo %4. Libera spazio lì e riprova.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Estratti:&lt;/b&gt; %1 di %2 file — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Controllato:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Scaricato:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>La connessione si è interrotta dopo %1; lo scaricamento riprende da lì (tentativo %2 di %3).</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>circa %1 s rimanenti</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>circa %1 min rimanenti</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>circa %1 h %2 min rimanenti</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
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
        <translation>Seleziona da un elenco di distribuzioni supportate</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distro</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Indica un file immagine disco da caricare</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Indica manualmente un kernel e un initrd da caricare</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Seleziona l&apos;unità di destinazione dell&apos;installazione</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Seleziona il tipo di destinazione dell&apos;installazione</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Seleziona la versione della distribuzione</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Seleziona il file immagine disco</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Seleziona il tipo di immagine disco</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Indica un file immagine di floppy o disco rigido, oppure un&apos;immagine CD (ISO), da caricare</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Indica un file kernel da caricare</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Seleziona il file kernel</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>Kernel:</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Indica un file initrd da caricare</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Seleziona il file initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Seleziona il file syslinux.cfg o isolinux.cfg</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Indica i parametri e le opzioni da passare al kernel</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Questa opzione &lt;b&gt;potenzialmente pericolosa&lt;/b&gt; mostra tutte le unità nell&apos;elenco a discesa «Unità». Attivala solo se sai quello che fai; se usi questa opzione, l&apos;installazione probabilmente non riuscirà, oppure potrebbe causare problemi all&apos;avvio del sistema.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>Mostra tutte le unità (con cautela)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Questa opzione &lt;b&gt;potenzialmente pericolosa&lt;/b&gt; formatta l&apos;unità selezionata, cancellando tutti i dati che contiene. Non dovrebbe essere necessaria se usi una normale unità USB.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Formatta l&apos;unità (cancella i dati)</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Installazione completata, riavvio</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Installazione del bootloader</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Estrazione e copia dei file</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Download dei file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>Ferma l’installazione e rimetti ciò che ha cambiato</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Torna alla prima pagina, con le scelte com’erano</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Disinstallazione di %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 è attualmente installato. Rimuovere la versione esistente?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Disinstallazione completata</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 è stato disinstallato.</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>impossibile avviare lo script di annullamento.</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>Le informazioni sull&apos;installazione non indicano alcuna unità. Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>Le informazioni sull&apos;installazione indicano l&apos;unità %1, che non esiste. Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>Le informazioni sull&apos;installazione indicano l&apos;unità %1, che non è l&apos;unità di sistema %2. Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>%1 non è stato disinstallato</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 non è il file scritto da questa installazione (è stato modificato o messo lì da qualcos&apos;altro). Non è stato rimosso nulla. Ripristina l&apos;originale o elimina il file, quindi avvia di nuovo %2.</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Impossibile rimuovere la voce del menu di avvio: %1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>la voce di Morva in %1</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit non è riuscito a leggere la configurazione di avvio (è terminato con il codice %1).</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>la voce {%1} è ancora nel menu di avvio.</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>la voce di Morva nel menu di avvio (manca il suo script di annullamento %1)</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>le cartelle dell&apos;immagine (manca il loro elenco %1)</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>i file dell&apos;immagine (manca il loro elenco %1)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 non è stato disinstallato completamente</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>La rimozione non ha potuto togliere tutto. Ancora presente: %1</translation>
    </message>
</context>
</TS>

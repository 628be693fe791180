<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lodestrap</name>
    <message>
        <location filename="../../app/drivelist.cpp" line="41"/>
        <location filename="../../app/lodestrap.cpp" line="33"/>
        <source>Hard Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <location filename="../../app/drivelist.cpp" line="43"/>
        <location filename="../../app/drivenote.cpp" line="15"/>
        <location filename="../../app/lodestrap.cpp" line="34"/>
        <location filename="../../app/lodestrap.cpp" line="43"/>
        <location filename="../../app/persistencechoice.cpp" line="53"/>
        <location filename="../../app/validation.cpp" line="18"/>
        <source>USB Drive</source>
        <translation>USB-Stick</translation>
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
        <translation>Datenträgerabbild öffnen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="110"/>
        <source>Open Kernel File</source>
        <translation>Kernel-Datei öffnen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="116"/>
        <source>Open Initrd File</source>
        <translation>Initrd-Datei öffnen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="122"/>
        <source>Open Bootloader Config File</source>
        <translation>Bootloader-Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="25"/>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Willkommen bei &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, dem Morva-Installer für Live-Systeme. So geht es:&lt;ol&gt;&lt;li&gt;Wählen Sie oben eine Distribution und Version zum Herunterladen oder geben Sie unten die zu ladenden Dateien von Hand an.&lt;/li&gt;&lt;li&gt;Wählen Sie eine Installationsart und klicken Sie zum Beginnen auf OK.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="41"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Webseite:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; BLAG Linux And GNU ist eine freie Distribution auf Grundlage von Fedora mit einer Arbeitsumgebung, die nur aus freier Software besteht.&lt;br/&gt;&lt;b&gt;Installationshinweise:&lt;/b&gt; Dieses Abbild dient nur zur Installation; es läuft nicht als Live-System.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="48"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Webseite:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; dyne:bolic ist ein Live-System für Künstler und Aktivisten mit Software für Ton, Video und Streaming, die direkt vom Laufwerk läuft.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="54"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Webseite:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; gNewSense ist eine freie Distribution auf Grundlage von Debian und Ubuntu, aus der jede unfreie Komponente entfernt wurde.&lt;br/&gt;&lt;b&gt;Installationshinweise:&lt;/b&gt; Dies ist eine Live-CD mit gängigen Werkzeugen; sie kann das System auch auf die Festplatte installieren.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="61"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Webseite:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; GNUstep Live ist ein Live-System, das die GNUstep-Arbeitsumgebung und ihre Entwicklungswerkzeuge zeigt.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="66"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Webseite:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; Musix GNU+Linux ist ein Live-System für Musiker mit Software zum Aufnehmen, Bearbeiten und Komponieren von Musik.&lt;br/&gt;&lt;b&gt;Installationshinweise:&lt;/b&gt; Für die DVD-Ausgabe 1.0R4 braucht der USB-Stick mindestens 2 GB.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="73"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Webseite:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; UTUTO ist eine freie Distribution aus Argentinien, die für jede Prozessorfamilie aus dem Quellcode gebaut wird.&lt;br/&gt;&lt;b&gt;Installationshinweise:&lt;/b&gt; Der USB-Stick braucht mindestens 2 GB.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="190"/>
        <location filename="../../catalog/downloadtable.cpp" line="199"/>
        <source>Morva has no download for %1 %2.</source>
        <translation>Morva hat keinen Download für %1 %2.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="80"/>
        <location filename="../../catalog/downloadtable.cpp" line="103"/>
        <location filename="../../catalog/downloadtable.cpp" line="131"/>
        <location filename="../../catalog/downloadtable.cpp" line="207"/>
        <location filename="../../image/onepass.cpp" line="119"/>
        <location filename="../../run/writtencheck.cpp" line="106"/>
        <source>No temporary file could be made in %1.</source>
        <translation>In %1 konnte keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="35"/>
        <source>Installation failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="36"/>
        <source>%1 failed: %2</source>
        <translation>Schritt „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="120"/>
        <source>Preparing the drive</source>
        <translation>Laufwerk vorbereiten</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="117"/>
        <source>Copying the boot files</source>
        <translation>Bootdateien kopieren</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="150"/>
        <source>Making Morva&apos;s partition</source>
        <translation>Morvas Partition wird angelegt</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="156"/>
        <source>Extracting and copying files</source>
        <translation>Dateien entpacken und kopieren</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="158"/>
        <source>Downloading and installing %1</source>
        <translation>%1 herunterladen und installieren</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="252"/>
        <source>Checking the written files</source>
        <translation>Prüfen der geschriebenen Dateien</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="20"/>
        <source>Insert a USB flash drive</source>
        <translation>USB-Stick einstecken</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="21"/>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Es wurden keine USB-Sticks gefunden. Wenn Sie bereits einen USB-Stick eingesteckt haben, versuchen Sie, ihn mit FAT32 neu zu formatieren.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>Select a distro</source>
        <translation>Distribution auswählen</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>You must select a distribution to load.</source>
        <translation>Sie müssen eine zu ladende Distribution auswählen.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>Select a disk image file</source>
        <translation>Datenträgerabbild auswählen</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>You must select a disk image file to load.</source>
        <translation>Sie müssen ein zu ladendes Datenträgerabbild auswählen.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="36"/>
        <source>Select a kernel and/or initrd file</source>
        <translation>Kernel- und/oder Initrd-Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="37"/>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Sie müssen eine zu ladende Kernel- und/oder Initrd-Datei auswählen.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="44"/>
        <source>Diskimage file not found</source>
        <translation>Datenträgerabbild nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="47"/>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Das angegebene Datenträgerabbild %1 existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="46"/>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Das angegebene Datenträgerabbild %1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="52"/>
        <source>Kernel file not found</source>
        <translation>Kernel-Datei nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="55"/>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Die angegebene Kernel-Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="54"/>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Die angegebene Kernel-Datei %1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="61"/>
        <source>Initrd file not found</source>
        <translation>Initrd-Datei nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="64"/>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Die angegebene Initrd-Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="63"/>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Die angegebene Initrd-Datei %1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="348"/>
        <source>No address was given for the download.</source>
        <translation>Für den Download wurde keine Adresse angegeben.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="353"/>
        <source>The download of %1 failed: %2</source>
        <translation>Der Download von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="357"/>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>die bereits vorhandene Datei %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="24"/>
        <location filename="../../net/download.cpp" line="361"/>
        <source>the network library could not be started.</source>
        <translation>die Netzwerkbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="388"/>
        <source>Downloading files, plese wait...</source>
        <translation>Dateien werden heruntergeladen, bitte warten...</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="391"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="394"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="400"/>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 ist keine HTTP-, HTTPS- oder FTP-Adresse.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="404"/>
        <source>%1 names no server.</source>
        <translation>%1 nennt keinen Server.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="372"/>
        <source>no temporary file could be made in %1.</source>
        <translation>in %1 konnte keine temporäre Datei angelegt werden.</translation>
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
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="438"/>
        <source>the server sent it on more than %1 times.</source>
        <translation>der Server hat mehr als %1-mal weitergeleitet.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="453"/>
        <source>The server&apos;s answer did not continue the download (%1); the download starts again from the beginning.</source>
        <translation>Die Antwort des Servers hat den Download nicht fortgesetzt (%1); der Download beginnt wieder von vorn.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="458"/>
        <source>the server&apos;s answer to a resumed request did not continue the file: %1.</source>
        <translation>die Antwort des Servers auf eine fortgesetzte Anfrage hat die Datei nicht fortgesetzt: %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="498"/>
        <source>the server answered %1 without naming a new address.</source>
        <translation>der Server antwortete mit %1, ohne eine neue Adresse zu nennen.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="500"/>
        <source>the server answered %1.</source>
        <translation>der Server antwortete mit %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="502"/>
        <location filename="../../net/download.cpp" line="529"/>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>die Verbindung brach nach %1 von %2 Byte ab.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="510"/>
        <source>the server %1 could not be found.</source>
        <translation>der Server %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="513"/>
        <source>could not connect to host.</source>
        <translation>es konnte keine Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="522"/>
        <source>nothing arrived for %1 seconds.</source>
        <translation>%1 Sekunden lang kamen keine Daten an.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="530"/>
        <source>the connection broke off after %1 bytes.</source>
        <translation>die Verbindung brach nach %1 Byte ab.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="533"/>
        <source>the server refused the login.</source>
        <translation>der Server hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="541"/>
        <source>the server has no such file.</source>
        <translation>der Server hat keine solche Datei.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="544"/>
        <source>the server refused access to the file.</source>
        <translation>der Server hat den Zugriff auf die Datei verweigert.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="547"/>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>das Zertifikat des Servers konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="550"/>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>die vertrauenswürdigen Zertifikate konnten nicht gelesen werden, daher konnte das Zertifikat des Servers nicht überprüft werden.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="554"/>
        <source>no secure connection could be made.</source>
        <translation>es konnte keine sichere Verbindung hergestellt werden.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="208"/>
        <location filename="../../image/onepass.cpp" line="83"/>
        <source>The archive tool could not be written to %1.</source>
        <translation>Das Archivprogramm konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="209"/>
        <location filename="../../image/onepass.cpp" line="84"/>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Der Pfad %1 enthält ein doppeltes Anführungszeichen, was in keinem Windows-Pfad möglich ist.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="230"/>
        <location filename="../../image/onepass.cpp" line="277"/>
        <source>The archive tool could not be started: %1</source>
        <translation>Das Archivprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="232"/>
        <location filename="../../image/diskimage.cpp" line="647"/>
        <source>The archive tool reported error %1.</source>
        <translation>Das Archivprogramm meldete den Fehler %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="292"/>
        <location filename="../../image/onepass.cpp" line="150"/>
        <source>Extracting files, please wait...</source>
        <translation>Dateien werden entpackt, bitte warten...</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="293"/>
        <location filename="../../image/onepass.cpp" line="151"/>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archiv:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="294"/>
        <location filename="../../image/onepass.cpp" line="152"/>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="295"/>
        <location filename="../../image/onepass.cpp" line="153"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="296"/>
        <location filename="../../image/onepass.cpp" line="154"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Entpackt:&lt;/b&gt; 0 von %1 Dateien</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="300"/>
        <location filename="../../image/onepass.cpp" line="190"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Quelle:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="301"/>
        <location filename="../../image/onepass.cpp" line="193"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Ziel:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="302"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Entpackt:&lt;/b&gt; %1 von %2 Dateien</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="84"/>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Für das Abbild %1 wurde kein Ziellaufwerk gewählt.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="125"/>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Das Abbild %1 konnte nicht gelesen werden: Es ist kein CD-Abbild oder es ist beschädigt.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="649"/>
        <source>The image %1 may be damaged: %2</source>
        <translation>Das Abbild %1 ist möglicherweise beschädigt: %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="734"/>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Diese Pfade des Abbilds würden das Laufwerk verlassen oder den Befehl des Archivprogramms verändern und wurden daher ausgelassen: %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="21"/>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Wählen Sie nach dem Neustart den Morva-Menüeintrag zum Starten.%1
Jetzt neu starten?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="68"/>
        <source>(Failed)</source>
        <translation>(Fehlgeschlagen)</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="90"/>
        <location filename="../../boot/usbboot.cpp" line="20"/>
        <location filename="../../run/installrun.cpp" line="245"/>
        <source>Installing the boot loader</source>
        <translation>Bootloader installieren</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="8"/>
        <source>%1 exists, overwrite?</source>
        <translation>%1 existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="9"/>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Die Datei %1 existiert bereits. Klicken Sie auf „Yes to All“, um sie zu überschreiben, ohne erneut gefragt zu werden, auf „Yes“, um für jede Datei einzeln zu entscheiden, und auf „No“, um Ihre vorhandene Version zu behalten. Im Zweifel klicken Sie auf „Yes to All“.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="38"/>
        <source>The program carries no resource named %1.</source>
        <translation>Das Programm enthält keine Ressource namens %1.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="43"/>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Das SYSLINUX-Installationsprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="45"/>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Das SYSLINUX-Installationsprogramm konnte %1 nicht startfähig machen (Exit-Code %2).</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="106"/>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="142"/>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Der Deinstallationseintrag konnte nicht in die Registrierung geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="164"/>
        <location filename="../../boot/harddisk.cpp" line="185"/>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>%1 konnte nicht nach %2 gesichert werden; die Datei blieb unverändert.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="256"/>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Der Eintrag im Windows-Bootmenü konnte nicht angelegt werden: bcdedit meldete keinen neuen Eintrag.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="214"/>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Die Skripte für die Startkonfiguration konnten nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="286"/>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Der Eintrag im Windows-Bootmenü konnte nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/windowclose.cpp" line="40"/>
        <source>Stop the installation?</source>
        <translation>Installation abbrechen?</translation>
    </message>
    <message>
        <location filename="../../boot/externalapp.cpp" line="58"/>
        <location filename="../../boot/harddisk.cpp" line="252"/>
        <location filename="../../boot/livepartition.cpp" line="105"/>
        <location filename="../../boot/livepartitionrun.cpp" line="66"/>
        <location filename="../../boot/livepartitionrun.cpp" line="81"/>
        <location filename="../../image/diskimage.cpp" line="90"/>
        <source>The installation was stopped.</source>
        <translation>Die Installation wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskbcd.cpp" line="39"/>
        <location filename="../../boot/persistencerun.cpp" line="139"/>
        <location filename="../../boot/resources.cpp" line="45"/>
        <location filename="../../boot/usbboot.cpp" line="65"/>
        <location filename="../../net/download.cpp" line="410"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="50"/>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>%1 konnte nicht geschrieben werden: Die Datei liegt nicht mit ihren %2 Byte auf dem Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="67"/>
        <source>%1 is not on the drive after it was written.</source>
        <translation>%1 ist nach dem Schreiben nicht auf dem Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="424"/>
        <source>the installation was stopped.</source>
        <translation>die Installation wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="425"/>
        <source>the transfer did not reach its end.</source>
        <translation>die Übertragung ist nicht bis zum Ende gelangt.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="429"/>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>die Antwort des Servers begann mit mehr als %1 Byte Kopfzeilen.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="504"/>
        <location filename="../../net/download.cpp" line="557"/>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>%1 konnte nicht geschrieben werden (ist das Laufwerk voll?).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="518"/>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>in %2 Sekunden kamen weniger als %1 Byte an.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="538"/>
        <source>the server refused access to the file (%1).</source>
        <translation>der Server hat den Zugriff auf die Datei verweigert (%1).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="566"/>
        <source>the file could not be moved to %1: %2</source>
        <translation>die Datei konnte nicht nach %1 verschoben werden: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="48"/>
        <source>These could not be removed again: %1</source>
        <translation>Folgendes konnte nicht wieder entfernt werden: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="232"/>
        <location filename="../../catalog/downloadtable.cpp" line="178"/>
        <location filename="../../run/installrun.cpp" line="63"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>%1 konnte nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="69"/>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>%1 liegt nach dem Kopieren nicht mit seinen %2 Byte auf dem Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="214"/>
        <location filename="../../boot/livepartitionrun.cpp" line="42"/>
        <location filename="../../boot/livepartitionrun.cpp" line="90"/>
        <location filename="../../boot/persistencerun.cpp" line="99"/>
        <location filename="../../run/installrun.cpp" line="85"/>
        <location filename="../../run/installrun.cpp" line="92"/>
        <source>The folder %1 could not be created: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="237"/>
        <source>%1 is missing on the drive.</source>
        <translation>%1 fehlt auf dem Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="46"/>
        <location filename="../../image/diskimage.cpp" line="74"/>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="48"/>
        <source>%1 entries of the image were left out: %2</source>
        <translation>%1 Einträge des Abbilds wurden ausgelassen: %2</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="104"/>
        <location filename="../../boot/harddisk.cpp" line="128"/>
        <location filename="../../boot/harddisk.cpp" line="218"/>
        <location filename="../../boot/harddiskuefi.cpp" line="241"/>
        <location filename="../../boot/resources.cpp" line="93"/>
        <source>%1 could not be replaced.</source>
        <translation>%1 konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="34"/>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 ist nicht die Datei, die die frühere Installation geschrieben hat (sie wurde verändert). Entfernen Sie zuerst die frühere Installation.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="133"/>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>%1 konnte nicht nach %2 gesichert werden; es wurde nichts verändert.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="138"/>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>Im Abbild %1 wurde kein Linux-Kernel gefunden.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="140"/>
        <source>No initrd was found in the image %1.</source>
        <translation>Im Abbild %1 wurde keine Initrd gefunden.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="141"/>
        <location filename="../../image/diskimage.cpp" line="149"/>
        <location filename="../../image/diskimage.cpp" line="161"/>
        <source>Nothing was copied to %1.</source>
        <translation>Nach %1 wurde nichts kopiert.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="143"/>
        <source>The image may be damaged: %1</source>
        <translation>Das Abbild ist möglicherweise beschädigt: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="195"/>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (ein Name, der das Laufwerk verlassen würde oder den Windows nicht zulässt)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="219"/>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (ein längerer Pfad, als Windows zulässt)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="235"/>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (ein Name, der dem Archivprogramm nicht übergeben werden kann)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="241"/>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (Windows oder Morva hat dort eine eigene Datei)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="278"/>
        <source>%1 (in %2, a folder Windows takes for %3, which the image also holds)</source>
        <translation>%1 (in %2, einem Ordner, den Windows für %3 hält, den das Image auch enthält)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="358"/>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (auf dem Laufwerk gibt es einen Ordner dieses Namens)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="603"/>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (das Archivprogramm zeigt diesen Namen verändert an, daher kann die Datei nicht entpackt werden)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="640"/>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>%1 Dateien des Abbilds liegen nach dem Entpacken nicht auf %2: %3.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="645"/>
        <source>The archive tool reported: %1</source>
        <translation>Das Archivprogramm meldete: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="703"/>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Der Linux-Kernel %1 des Abbilds konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="705"/>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Die Initrd %1 des Abbilds konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="224"/>
        <source>%1 (while writing %2)</source>
        <translation>%1 (beim Schreiben von %2)</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="280"/>
        <source>The drive %1 is no longer there.</source>
        <translation>Das Laufwerk %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="115"/>
        <source>Morva is already running.</source>
        <translation>Morva läuft bereits.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="23"/>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>„Jetzt neu starten“ startet einmal das System von Morva; der Start danach ist wieder Windows. Das Startmenü der Firmware behält einen Eintrag „Morva“, bis Morva deinstalliert wird.
Jetzt neu starten?</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="290"/>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Der Eintrag im Windows-Startmenü konnte nicht eingerichtet werden: bcdedit endete mit Code %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="301"/>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Die Zugriffsrechte von %1 konnten nicht so gesetzt werden, dass nur Administratoren es ändern dürfen: %2</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="23"/>
        <source>BitLocker protects %1</source>
        <translation>BitLocker schützt %1</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="24"/>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker schützt %1. Der Start des Systems von Morva ändert, womit der PC startet; der nächste Start von Windows kann daher nach dem BitLocker-Wiederherstellungsschlüssel fragen. Halten Sie ihn bereit (er ist in Ihrem Microsoft-Konto oder dort, wo Sie ihn gespeichert haben). Morva setzt den Schutz für einen Neustart aus.
Fortfahren?</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="54"/>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker schützt %1, und die Installation wurde nicht bestätigt; nichts wurde geändert.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="73"/>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>Der BitLocker-Schutz von %1 ist bis zum nächsten Neustart ausgesetzt.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="75"/>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Der BitLocker-Schutz von %1 konnte nicht ausgesetzt werden (%2): Der nächste Start von Windows kann nach dem Wiederherstellungsschlüssel fragen.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="77"/>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde endete mit Code %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="91"/>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Die EFI-Systempartition konnte keinen Laufwerksbuchstaben bekommen: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="103"/>
        <source>The EFI System Partition (%1) has no free folder name for Morva&apos;s files.</source>
        <translation>Die EFI-Systempartition (%1) hat keinen freien Ordnernamen für die Dateien von Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="171"/>
        <source>%1 (its kernel is not signed with a key that the boot chain trusts, which Secure Boot needs)</source>
        <translation>%1 (sein Kernel ist nicht mit einem Schlüssel signiert, dem die Startkette vertraut, was Secure Boot verlangt)</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="199"/>
        <source>The EFI System Partition (%1) has %2 free (%3 bytes), and Morva needs %4 (%5 bytes) there for its boot files and the kernels. Nothing was changed.</source>
        <translation>Die EFI-Systempartition (%1) hat %2 frei (%3 Bytes), und Morva braucht dort %4 (%5 Bytes) für seine Startdateien und die Kernel. Nichts wurde geändert.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="12"/>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot ist an, und der Kernel %1 ist nicht signiert; der PC würde ihn nicht starten.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="18"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but with no key that the image&apos;s own shim trusts, so the PC would refuse to start it.</source>
        <translation>Secure Boot ist an, und der Kernel %1 ist von „%2“ signiert, aber mit keinem Schlüssel, dem der eigene Shim des Images vertraut; der PC würde ihn nicht starten.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="22"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot ist an, und der Kernel %1 ist von „%2“ signiert, aber nicht mit dem Schlüssel von Debian; der PC würde ihn nicht starten.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="28"/>
        <source>Secure Boot is on, and the kernel %1 carries a signature that does not match its bytes (it was changed after signing), so the PC would refuse to start it.</source>
        <translation>Secure Boot ist an, und der Kernel %1 trägt eine Signatur, die nicht zu seinen Bytes passt (er wurde nach dem Signieren geändert); der PC würde ihn nicht starten.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="35"/>
        <source>Secure Boot is on, and the kernel %1 is on the shim&apos;s list of revoked files, so the PC would refuse to start it.</source>
        <translation>Secure Boot ist an, und der Kernel %1 steht auf der Liste gesperrter Dateien des Shims; der PC würde ihn nicht starten.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="47"/>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system that carries its own signed boot chain (EFI\BOOT\BOOTX64.EFI with grubx64.efi beside it) or whose kernel is signed with Debian&apos;s key.</source>
        <translation>Nichts wurde geändert. Schalten Sie Secure Boot in den Firmware-Einstellungen des PCs aus, nehmen Sie das Ziel USB-Stick, oder wählen Sie ein System mit eigener signierter Startkette (EFI\BOOT\BOOTX64.EFI mit grubx64.efi daneben) oder dessen Kernel mit dem Schlüssel von Debian signiert ist.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="60"/>
        <source>it has no grubx64.efi beside EFI\BOOT\BOOTX64.EFI</source>
        <translation>neben EFI\BOOT\BOOTX64.EFI liegt kein grubx64.efi</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="63"/>
        <source>its EFI\BOOT\BOOTX64.EFI is no shim (it names no vendor certificate)</source>
        <translation>sein EFI\BOOT\BOOTX64.EFI ist kein Shim (es nennt kein Herstellerzertifikat)</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="67"/>
        <source>its grubx64.efi is not signed with a key its shim trusts</source>
        <translation>sein grubx64.efi ist nicht mit einem Schlüssel signiert, dem sein Shim vertraut</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="70"/>
        <source>its GRUB would not read Morva&apos;s menu from Morva&apos;s folder on the EFI System Partition</source>
        <translation>sein GRUB würde das Menü von Morva nicht aus dem Ordner von Morva auf der EFI-Systempartition lesen</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="73"/>
        <source>The image&apos;s own UEFI boot chain was not used (%1); Debian&apos;s signed shim and GRUB start it instead.</source>
        <translation>Die eigene UEFI-Startkette des Images wurde nicht benutzt (%1); stattdessen starten es der signierte Shim und GRUB von Debian.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation type="vanished">Secure Boot ist an, und der Kernel %1 ist signiert, aber nicht mit dem Schlüssel von Debian; der PC würde ihn nicht starten.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="41"/>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot ist an, und %1 ist kein Kernel, den UEFI starten kann; der PC würde ihn nicht starten.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation type="vanished">Nichts wurde geändert. Schalten Sie Secure Boot in den Firmware-Einstellungen des PCs aus, nehmen Sie das Ziel USB-Laufwerk, oder wählen Sie ein System, dessen Kernel mit dem Schlüssel von Debian signiert ist.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation type="vanished">%1 (sein Kernel ist nicht mit dem Schlüssel von Debian signiert, den Secure Boot verlangt)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation type="vanished">Die EFI-Systempartition (%1) hat %2 frei, und Morva braucht dort %3 für seine Startdateien und die Kernel. Nichts wurde geändert.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="265"/>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Der Starteintrag der Firmware konnte nicht angelegt werden: bcdedit nannte keinen neuen Eintrag (%1).</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="287"/>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Der Starteintrag der Firmware konnte nicht eingerichtet werden: %1 %2</translation>
    </message>
    <message>
        <location filename="../../boot/ntfsnote.cpp" line="16"/>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Die Dateien liegen auf %1, einem NTFS-Laufwerk: Das Live-System muss NTFS lesen können, um sie dort zu finden. Das kann nicht jedes (die Live-Systeme von Debian 12 können es nicht); was bekannt ist, steht in der README.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="29"/>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (sie konnte zum Ersetzen nicht beiseitegelegt werden und wurde daher behalten)</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="55"/>
        <source>it is not JSON (line %1: %2).</source>
        <translation>es ist kein JSON (Zeile %1: %2).</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="76"/>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 steht zweimal darin.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="94"/>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) steht zweimal darin.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="79"/>
        <source>the answer is larger than %1 bytes.</source>
        <translation>die Antwort ist größer als %1 Byte.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="35"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Webseite:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Beschreibung:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="38"/>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Installationshinweise:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="82"/>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="88"/>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Der Katalog %1 kann nicht verwendet werden: %2
Morva zeigt stattdessen seinen eigenen Katalog.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="180"/>
        <source>the catalog from %1 is broken: %2</source>
        <translation>der Katalog von %1 ist fehlerhaft: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="182"/>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>der Katalog konnte nicht von %1 geholt werden: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="190"/>
        <source>the catalog from %1 (of %2) is not newer than the one in use (of %3).</source>
        <translation>der Katalog von %1 (vom %2) ist nicht neuer als der benutzte (vom %3).</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="98"/>
        <source>the catalog</source>
        <translation>der Katalog</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="107"/>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Die Prüfsummenliste konnte nicht geholt werden. %1</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="118"/>
        <source>The checksum list %1 does not list %2; it names %3.</source>
        <translation>Die Prüfsummenliste %1 enthält %2 nicht; sie nennt %3.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="123"/>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>Die Prüfsummenliste %1 enthält keine SHA-256 für %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="137"/>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Der Download von %1 wurde nicht geprüft: Der Katalog nennt keine Prüfsumme dafür.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="150"/>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Der Download von %1 ist nicht das veröffentlichte Abbild: Seine SHA-256 ist %2, aber %3 nennt %4. Die Datei wurde entfernt.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="202"/>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Der Download von %1 %2 wurde nicht geprüft: Der Katalog nennt keine Prüfsumme dafür.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="13"/>
        <source>The catalog</source>
        <translation>Der Katalog</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="18"/>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="20"/>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="22"/>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="24"/>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="26"/>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="28"/>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="75"/>
        <source>%1 must be %2.</source>
        <translation>%1 muss %2 sein.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="83"/>
        <source>%1 must be one of %2.</source>
        <translation>%1 muss eines von %2 sein.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="90"/>
        <location filename="../../catalog/jsonschema.cpp" line="113"/>
        <source>%1 must not be empty.</source>
        <translation>%1 darf nicht leer sein.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="91"/>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 muss mindestens %2 Zeichen lang sein.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="95"/>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 darf höchstens %2 Zeichen lang sein.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="101"/>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 hat nicht die erwartete Form: &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="106"/>
        <source>%1 must be at least %2.</source>
        <translation>%1 muss mindestens %2 sein.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="114"/>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 muss mindestens %2 Einträge enthalten.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="134"/>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="149"/>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 ist kein Feld, das der Katalog kennt.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="102"/>
        <source>Reading the list of files of %1...</source>
        <translation>Die Dateiliste von %1 wird gelesen...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="222"/>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (ein Name mit einem Steuerzeichen oder mit Bytes, die kein Text sind; das Archivprogramm kann ihn nicht erhalten)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="225"/>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (ein Name mit einem Zeichen, das Windows nicht erlaubt, oder mit einem Punkt oder Leerzeichen am Ende, den Windows ändert)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="228"/>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (ein Name, den Windows für ein Gerät reserviert)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="230"/>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (ein Name der Form, die Windows einer anderen Datei als Kurznamen gibt)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="243"/>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva schreibt dort eine eigene Datei)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="255"/>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (ein Name mit einem umgekehrten Schrägstrich, den Windows für einen Ordner hält)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="306"/>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (das Archivprogramm zeigt einen anderen Namen des Abbilds genauso an)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="314"/>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows hält es für %2, das das Abbild ebenfalls enthält)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="400"/>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (dort wurde eine Datei gespeichert, während Morva arbeitete; sie wurde behalten)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="496"/>
        <source>Checking the files written to %1...</source>
        <translation>Die nach %1 geschriebenen Dateien werden geprüft...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="567"/>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (das Archivprogramm schrieb es unter einem Namen, den das Abbild nicht auflistet; es wurde entfernt)</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="20"/>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Die heruntergeladene Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="23"/>
        <source>Checking the download…</source>
        <translation>Der Download wird geprüft…</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="24"/>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Datei:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="65"/>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Die heruntergeladene Datei %1 konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="417"/>
        <location filename="../../net/download.cpp" line="482"/>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Der Server setzt Downloads nicht fort; der Download beginnt noch einmal von vorn.</translation>
    </message>
    <message>
        <location filename="../../run/drivechecks.cpp" line="28"/>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Die Dateien brauchen %1 auf %2, dort sind aber nur %3 frei. Schaffen Sie Platz auf dem Laufwerk oder wählen Sie ein anderes.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="53"/>
        <source>Choose a USB drive</source>
        <translation>Wählen Sie ein USB-Laufwerk</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="54"/>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 ist das Laufwerk, von dem Windows startet; wählen Sie ein USB-Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="58"/>
        <source>Not a USB drive</source>
        <translation>Kein USB-Laufwerk</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="59"/>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 ist eine fest eingebaute Festplatte, kein USB-Laufwerk. Morva würde die Dateien darauf kopieren und den Startcode von SYSLINUX darauf schreiben. Trotzdem verwenden?</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="76"/>
        <source>Drive format not supported</source>
        <translation>Format des Laufwerks nicht unterstützt</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="77"/>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 ist als %2 formatiert. Formatieren Sie es als FAT32 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="85"/>
        <location filename="../../app/targetcheck.cpp" line="110"/>
        <location filename="../../app/targetcheck.cpp" line="118"/>
        <source>Not enough space</source>
        <translation>Nicht genug Platz</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="102"/>
        <source>File too large for FAT32</source>
        <translation>Datei zu groß für FAT32</translation>
    </message>
    <message>
        <location filename="../../run/keptaside.cpp" line="107"/>
        <source>%1 (kept as %2)</source>
        <translation>%1 (aufbewahrt als %2)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="47"/>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>der aufgezeichnete Firmware-Eintrag %1 ist kein Bezeichner, wie bcdedit ihn vergibt.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="54"/>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware endete mit Code %1.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="83"/>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 wirkte nicht (bcdedit endete mit Code %2).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="129"/>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>Die EFI-Systempartition konnte keinen Laufwerksbuchstaben bekommen: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="133"/>
        <source>files in %1 could not be removed.</source>
        <translation>Dateien in %1 konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="22"/>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 ist %2: Viele UEFI-PCs können davon nicht starten.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="23"/>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>BIOS-PCs starten das Laufwerk, wie es ist. Als FAT32 formatiert startet es auch auf UEFI-PCs, wenn das Abbild einen UEFI-Lader hat.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="36"/>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Wählen Sie nach dem Neustart das USB-Laufwerk im Startmenü des PCs. %1
Jetzt neu starten?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="70"/>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>Die Installation wurde nicht abgeschlossen.
%1 fehlgeschlagen: %2
Mit „Zurück“ wählen Sie neu, mit „Beenden“ schließen Sie Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="45"/>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Das Laufwerk startet auf PCs mit BIOS und mit UEFI.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="47"/>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Das Laufwerk startet auf BIOS-PCs, auf UEFI-PCs nur, wenn die Firmware sein Dateisystem liest: Viele lesen nur FAT32.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="53"/>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Das Laufwerk startet nur auf BIOS-PCs: Das Abbild hat keinen UEFI-Lader, ein PC, der nur mit UEFI startet, startet also nicht davon.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="116"/>
        <location filename="../../app/validation.cpp" line="25"/>
        <source>== Select Distribution ==</source>
        <translation>== Distribution wählen ==</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="115"/>
        <source>== Select Version ==</source>
        <translation>== Version wählen ==</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="39"/>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 braucht etwa %2 auf %3 (die %4 des Abbilds und was die Cluster des Laufwerks von %5 hinzufügen), aber dort sind nur %6 frei. Schaffen Sie Platz auf dem Laufwerk oder wählen Sie ein anderes.</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="48"/>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Der Download von %1 braucht %2 im temporären Ordner %3, aber dort sind nur %4 frei. Schaffen Sie dort Platz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="172"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Entpackt:&lt;/b&gt; %1 von %2 Dateien — %3</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="34"/>
        <location filename="../../net/checksum.cpp" line="52"/>
        <location filename="../../run/writtencheck.cpp" line="126"/>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Geprüft:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/progresspage.cpp" line="97"/>
        <location filename="../../app/progresspage.cpp" line="110"/>
        <location filename="../../net/download.cpp" line="395"/>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Heruntergeladen:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="484"/>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>Die Verbindung brach nach %1 ab; der Download geht von dort aus weiter (Versuch %2 von %3).</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="12"/>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="38"/>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="42"/>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="43"/>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="49"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="23"/>
        <source>Keep changes on the drive</source>
        <translation>Änderungen auf dem Laufwerk behalten</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="29"/>
        <source>Room kept on the drive for the live system&apos;s changes</source>
        <translation>Platz auf dem Laufwerk für die Änderungen des Live-Systems</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="68"/>
        <source>Choose a USB drive first.</source>
        <translation>Wählen Sie zuerst einen USB-Stick.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="70"/>
        <source>The drive has %1 free; at least %2 are needed to keep changes.</source>
        <translation>Das Laufwerk hat %1 frei; mindestens %2 sind nötig, um Änderungen zu behalten.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="76"/>
        <source>Choose a CD image first: whether its live system can keep changes is read from it.</source>
        <translation>Wählen Sie zuerst ein CD-Image: ob sein Live-System Änderungen behalten kann, wird daraus gelesen.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="105"/>
        <source>The live system keeps the files, programs and settings of one start for the next, in a file of the chosen size on the drive.</source>
        <translation>Das Live-System behält Dateien, Programme und Einstellungen von einem Start zum nächsten, in einer Datei der gewählten Größe auf dem Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="107"/>
        <source>The live system keeps the files, programs and settings of one start for the next. Whether the chosen version&apos;s live system can is known once it is downloaded; the final page says so.</source>
        <translation>Das Live-System behält Dateien, Programme und Einstellungen von einem Start zum nächsten. Ob das Live-System der gewählten Version das kann, ist nach dem Download bekannt; die letzte Seite sagt es.</translation>
    </message>
    <message>
        <location filename="../../boot/ext4image.cpp" line="331"/>
        <source>No file system of %1 bytes can be made.</source>
        <translation>Kein Dateisystem mit %1 Bytes kann angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="77"/>
        <source>No room was kept for changes: %1</source>
        <translation>Es wurde kein Platz für Änderungen behalten: %1</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="84"/>
        <source>No room was kept for changes: %1 is a folder.</source>
        <translation>Es wurde kein Platz für Änderungen behalten: %1 ist ein Ordner.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="104"/>
        <source>Making %1 for the live system&apos;s changes</source>
        <translation>%1 für die Änderungen des Live-Systems wird angelegt</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="109"/>
        <source>%1 for the live system&apos;s changes could not be written: %2</source>
        <translation>%1 für die Änderungen des Live-Systems konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="146"/>
        <source>The live system keeps its changes in the existing %1 (%2), as before.</source>
        <translation>Das Live-System behält seine Änderungen wie bisher in der vorhandenen Datei %1 (%2).</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="147"/>
        <source>%2 on the drive were kept for the live system&apos;s changes, in %1.</source>
        <translation>%2 auf dem Laufwerk wurden für die Änderungen des Live-Systems behalten, in %1.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="150"/>
        <source>The live system is copied into memory at each start, so the drive can keep the changes.</source>
        <translation>Das Live-System wird bei jedem Start in den Speicher kopiert, damit das Laufwerk die Änderungen behalten kann.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="24"/>
        <source>The checksum list %1 names no file like %2.</source>
        <translation>Die Prüfsummenliste %1 nennt keine Datei wie %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="26"/>
        <source>The checksum list %1 names several files like %2 (%3), so which one is meant is not clear.</source>
        <translation>Die Prüfsummenliste %1 nennt mehrere Dateien wie %2 (%3); welche gemeint ist, ist nicht klar.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="291"/>
        <location filename="../../image/bootentries.cpp" line="293"/>
        <location filename="../../image/syslinuxmenu.cpp" line="98"/>
        <source>The boot menu file %1 of the image is too large to read; the entries from it on were left out.</source>
        <translation>Die Startmenüdatei %1 des Images ist zu groß zum Lesen; die Einträge ab ihr wurden weggelassen.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="377"/>
        <source>%1 (it boots a kernel that is not on the CD)</source>
        <translation>%1 (es startet einen Kernel, der nicht auf der CD ist)</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="379"/>
        <source>%1 (its initrd is not on the CD)</source>
        <translation>%1 (seine initrd ist nicht auf der CD)</translation>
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
        <translation>Das Startmenü des Images bindet mehr als %1 Dateien ein; die Dateien danach wurden nicht gelesen.</translation>
    </message>
    <message>
        <location filename="../../image/syslinuxmenu.cpp" line="112"/>
        <source>The boot menu of the image has more than %1 lines; the lines after them were not read.</source>
        <translation>Das Startmenü des Images hat mehr als %1 Zeilen; die Zeilen danach wurden nicht gelesen.</translation>
    </message>
    <message>
        <location filename="../../app/checkskip.cpp" line="11"/>
        <source>Skip the check</source>
        <translation>Prüfung überspringen</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="78"/>
        <source>Drive not formatted</source>
        <translation>Laufwerk nicht formatiert</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="88"/>
        <source>Format %1?</source>
        <translation>%1 formatieren?</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="89"/>
        <source>Format %1 as FAT32? Every file on the drive will be erased.</source>
        <translation>%1 als FAT32 formatieren? Alle Dateien auf dem Laufwerk werden gelöscht.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="37"/>
        <source>%1 holds a written CD image: it will be formatted as FAT32</source>
        <translation>%1 enthält ein geschriebenes CD-Abbild: Es wird als FAT32 formatiert</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="39"/>
        <source>%1 is one of several partitions or on a GPT disk: it will get one FAT32 partition</source>
        <translation>%1 ist eine von mehreren Partitionen oder auf einem GPT-Datenträger: Es bekommt eine FAT32-Partition</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="41"/>
        <source>%1 has no file system Windows can read: it will be formatted as FAT32</source>
        <translation>%1 hat kein Dateisystem, das Windows lesen kann: Es wird als FAT32 formatiert</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="49"/>
        <source>%1 is %2: it will be formatted as FAT32</source>
        <translation>%1 ist %2: Es wird als FAT32 formatiert</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="58"/>
        <source>%1 cannot be formatted: %2</source>
        <translation>%1 kann nicht formatiert werden: %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="60"/>
        <source>%1 is on the disk Windows starts from; Morva formats only a USB drive.</source>
        <translation>%1 liegt auf dem Datenträger, von dem Windows startet; Morva formatiert nur ein USB-Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="62"/>
        <source>%1 is on a fixed disk that is not on the USB bus; Morva formats only a USB drive.</source>
        <translation>%1 liegt auf einer festen Platte, die nicht am USB-Bus hängt; Morva formatiert nur ein USB-Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="67"/>
        <source>%1 shares its disk with %2; Morva formats only a drive that is alone on its disk.</source>
        <translation>%1 teilt seinen Datenträger mit %2; Morva formatiert nur ein Laufwerk, das allein auf seinem Datenträger ist.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="71"/>
        <source>%1 has sectors of %2 bytes; Morva formats only drives with sectors of 512 bytes.</source>
        <translation>%1 hat Sektoren von %2 Bytes; Morva formatiert nur Laufwerke mit Sektoren von 512 Bytes.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="76"/>
        <source>%1 is too small for FAT32.</source>
        <translation>%1 ist zu klein für FAT32.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="111"/>
        <source>%1 could not be locked for formatting (a program may have files open on it): %2</source>
        <translation>%1 konnte zum Formatieren nicht gesperrt werden (ein Programm hat vielleicht Dateien darauf geöffnet): %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="125"/>
        <location filename="../../drives/stickformat.cpp" line="127"/>
        <source>%1 could not be formatted: %2</source>
        <translation>%1 konnte nicht formatiert werden: %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="48"/>
        <source>%1 is %2; a FAT32 drive holds files of at most 4 GB.</source>
        <translation>%1 ist %2 groß; ein FAT32-Laufwerk fasst Dateien von höchstens 4 GB.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="74"/>
        <source>The files need %1 on %2, but formatted as FAT32 it holds only %3. Choose a larger drive.</source>
        <translation>Die Dateien brauchen %1 auf %2, aber als FAT32 formatiert fasst es nur %3. Wählen Sie ein größeres Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="84"/>
        <source>Formatting %1 as FAT32…</source>
        <translation>%1 wird als FAT32 formatiert…</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="96"/>
        <source>&lt;b&gt;Written:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Geschrieben:&lt;/b&gt; %1 von %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="107"/>
        <source>%1 was formatted as FAT32 before the files were written.</source>
        <translation>%1 wurde als FAT32 formatiert, bevor die Dateien geschrieben wurden.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="84"/>
        <source>Checking the files written to %1…</source>
        <translation>Die auf %1 geschriebenen Dateien werden geprüft…</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="95"/>
        <source>%1 could not be read back: %2</source>
        <translation>%1 konnte nicht zurückgelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="152"/>
        <source>The files on %1 were not read back: the check was skipped.</source>
        <translation>Die Dateien auf %1 wurden nicht zurückgelesen: Die Prüfung wurde übersprungen.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="159"/>
        <source>The image %1 could not be read again to check %2.</source>
        <translation>Das Abbild %1 konnte zur Prüfung von %2 nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="162"/>
        <source>%1 is not on the drive as the image has it. The drive may be faulty, or it may report more space than it has.</source>
        <translation>%1 steht nicht so auf dem Laufwerk, wie das Abbild es enthält. Das Laufwerk ist vielleicht defekt, oder es meldet mehr Platz, als es hat.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="167"/>
        <source>Every file written to %1 was read back and matches the image.</source>
        <translation>Jede auf %1 geschriebene Datei wurde zurückgelesen und stimmt mit dem Abbild überein.</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="9"/>
        <source>A partition for the live system?</source>
        <translation>Eine Partition für das Live-System?</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="10"/>
        <source>This live system cannot read %1 (NTFS), so it would not find its files there. Morva can take %2 of %1&apos;s free space for a FAT32 partition of its own and put the system&apos;s files there. %1 gets the room back when Morva is removed.
Take %2 from %1 for Morva&apos;s partition?</source>
        <translation>Dieses Live-System kann %1 (NTFS) nicht lesen und fände seine Dateien dort nicht. Morva kann %2 vom freien Platz auf %1 für eine eigene FAT32-Partition nehmen und die Dateien des Systems dorthin legen. %1 bekommt den Platz zurück, wenn Morva entfernt wird.
%2 von %1 für Morvas Partition nehmen?</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="103"/>
        <source>diskpart could not be started.</source>
        <translation>diskpart konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="113"/>
        <source>diskpart ended with code %1: %2</source>
        <translation>diskpart endete mit Code %1: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="58"/>
        <source>%1 can give at most %2 for Morva&apos;s partition (it has %3 free, and Windows keeps some of it), and the live system needs %4 there. Nothing was changed.</source>
        <translation>%1 kann höchstens %2 für Morvas Partition abgeben (frei sind %3, und Windows behält einen Teil davon), und das Live-System braucht dort %4. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="64"/>
        <source>No drive letter is free for Morva&apos;s partition. Nothing was changed.</source>
        <translation>Für Morvas Partition ist kein Laufwerksbuchstabe frei. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="84"/>
        <source>Morva&apos;s partition could not be made: diskpart ended, but %1 is no FAT32 drive.</source>
        <translation>Morvas Partition konnte nicht angelegt werden: diskpart ist fertig, aber %1 ist kein FAT32-Laufwerk.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="86"/>
        <source>Morva&apos;s partition could not be made on %1: %2</source>
        <translation>Morvas Partition konnte auf %1 nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="94"/>
        <source>The live system&apos;s files are on Morva&apos;s partition %1 (FAT32, %2), taken from %3. Removing Morva deletes it and gives %3 its room back.</source>
        <translation>Die Dateien des Live-Systems liegen auf Morvas Partition %1 (FAT32, %2), genommen von %3. Beim Entfernen von Morva wird sie gelöscht und %3 bekommt den Platz zurück.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="125"/>
        <source>Morva&apos;s partition could not be given back to %1: %2</source>
        <translation>Morvas Partition konnte nicht an %1 zurückgegeben werden: %2</translation>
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
        <translation>Aus einer Liste unterstützter Distributionen auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="16"/>
        <source>Distribution</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="21"/>
        <source>Specify a disk image file to load</source>
        <translation>Ein zu ladendes Datenträgerabbild angeben</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="22"/>
        <source>Diskimage</source>
        <translation>Abbild</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="26"/>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Kernel und Initrd zum Laden von Hand angeben</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="27"/>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="40"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="44"/>
        <location filename="../../app/lodestrapui.ui" line="54"/>
        <source>Select the target drive to install to</source>
        <translation>Das Ziellaufwerk für die Installation auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="45"/>
        <source>Drive:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="58"/>
        <location filename="../../app/lodestrapui.ui" line="63"/>
        <source>Select the installation target type</source>
        <translation>Die Art des Installationsziels auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="59"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="67"/>
        <source>Select the distribution version</source>
        <translation>Die Version der Distribution auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="85"/>
        <source>Select disk image file</source>
        <translation>Datenträgerabbild auswählen</translation>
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
        <translation>Die Art des Datenträgerabbilds auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="94"/>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Ein zu ladendes Disketten-/Festplattenabbild oder CD-Abbild (ISO) angeben</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="101"/>
        <location filename="../../app/lodestrapui.ui" line="111"/>
        <source>Specify a kernel file to load</source>
        <translation>Eine zu ladende Kernel-Datei angeben</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="106"/>
        <source>Select kernel file</source>
        <translation>Kernel-Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="112"/>
        <source>Kernel:</source>
        <translation>Kernel:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="116"/>
        <location filename="../../app/lodestrapui.ui" line="127"/>
        <source>Specify an initrd file to load</source>
        <translation>Eine zu ladende Initrd-Datei angeben</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="117"/>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="122"/>
        <source>Select initrd file</source>
        <translation>Initrd-Datei auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="132"/>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Datei syslinux.cfg oder isolinux.cfg auswählen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="137"/>
        <location filename="../../app/lodestrapui.ui" line="141"/>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Parameter und Optionen für den Kernel angeben</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="142"/>
        <source>Options:</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="148"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Diese &lt;b&gt;potenziell gefährliche&lt;/b&gt; Option zeigt alle Laufwerke in der Auswahlliste „Ziel“. Aktivieren Sie sie nur, wenn Sie wissen, was Sie tun; mit dieser Option schlägt die Installation wahrscheinlich fehl oder es kann zu Problemen beim Systemstart kommen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="149"/>
        <source>Show All Drives (Use with Care)</source>
        <translation>Alle Laufwerke anzeigen (Vorsicht!)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="153"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Diese &lt;b&gt;potenziell gefährliche&lt;/b&gt; Option formatiert das ausgewählte Laufwerk und löscht alle Daten darauf. Bei einem gewöhnlichen USB-Stick sollte sie nicht nötig sein.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="154"/>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Laufwerk formatieren (löscht Daten)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="204"/>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Installation abgeschlossen, Neustart</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="208"/>
        <source>3. Installing Bootloader</source>
        <translation>3. Bootloader wird installiert</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="212"/>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Dateien werden entpackt und kopiert</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="216"/>
        <source>1. Downloading Files</source>
        <translation>1. Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="223"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="232"/>
        <source>Reboot Now</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="169"/>
        <source>Stop the installation and put back what it changed</source>
        <translation>Die Installation anhalten und zurücksetzen, was sie geändert hat</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="170"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="227"/>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Zurück zur ersten Seite, die Auswahl bleibt, wie sie war</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="228"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>persistence</name>
    <message>
        <location filename="../../boot/persistence.cpp" line="44"/>
        <source>At least %1 are needed to keep changes; %2 were chosen.</source>
        <translation>Mindestens %1 sind nötig, um Änderungen zu behalten; %2 wurden gewählt.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="47"/>
        <source>A FAT32 drive holds no file of %1; at most %2 can be kept for changes.</source>
        <translation>Ein FAT32-Laufwerk fasst keine Datei von %1; höchstens %2 können für Änderungen behalten werden.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="50"/>
        <source>At most %1 can be kept for changes.</source>
        <translation>Höchstens %1 können für Änderungen behalten werden.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="52"/>
        <source>%1 for changes do not fit on the drive: only %2 are free there.</source>
        <translation>%1 für Änderungen passen nicht auf das Laufwerk: dort sind nur %2 frei.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="70"/>
        <source>The image&apos;s live system is not one that Morva can make keep its changes (Debian live, Ubuntu&apos;s casper and Fedora&apos;s dracut are).</source>
        <translation>Das Live-System des Images ist keines, das Morva seine Änderungen behalten lassen kann (Debian live, Ubuntus casper und Fedoras dracut sind es).</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="86"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory, and this PC&apos;s memory is not known.</source>
        <translation>Debian live behält Änderungen in einer Datei auf dem Stick nur, wenn sein System aus dem Speicher läuft, und der Speicher dieses PCs ist nicht bekannt.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="88"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory: that needs %1 of memory, this PC has %2.</source>
        <translation>Debian live behält Änderungen in einer Datei auf dem Stick nur, wenn sein System aus dem Speicher läuft: dazu braucht es %1 Speicher, dieser PC hat %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="102"/>
        <source>The drive has neither a serial number nor a label by which the live system could find its changes.</source>
        <translation>Das Laufwerk hat weder eine Seriennummer noch eine Bezeichnung, an der das Live-System seine Änderungen finden könnte.</translation>
    </message>
</context>
<context>
    <name>resumecheck</name>
    <message>
        <location filename="../../net/resumecheck.cpp" line="49"/>
        <source>the server sent part of the file without saying which part</source>
        <translation>der Server hat einen Teil der Datei geschickt, ohne zu sagen, welchen</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="50"/>
        <source>the server sent the file from byte %1 on, not from byte %2 as asked</source>
        <translation>der Server hat die Datei ab Byte %1 geschickt, nicht ab Byte %2 wie verlangt</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="54"/>
        <source>the file changed on the server (its ETag was %1 and is now %2)</source>
        <translation>die Datei hat sich auf dem Server geändert (ihr ETag war %1 und ist jetzt %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="57"/>
        <source>the file changed on the server (it was dated %1 and is now dated %2)</source>
        <translation>die Datei hat sich auf dem Server geändert (sie war vom %1 und ist jetzt vom %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="60"/>
        <source>the file changed on the server (it had %1 bytes and now has %2)</source>
        <translation>die Datei hat sich auf dem Server geändert (sie hatte %1 Bytes und hat jetzt %2)</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <location filename="../../app/startup.cpp" line="122"/>
        <source>%1 Uninstaller</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="123"/>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 ist bereits installiert. Die vorhandene Version entfernen?</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="445"/>
        <source>Uninstallation Complete</source>
        <translation>Deinstallation abgeschlossen</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="446"/>
        <source>%1 has been uninstalled.</source>
        <translation>%1 wurde deinstalliert.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="118"/>
        <location filename="../../uninstall/uninstaller.cpp" line="171"/>
        <source>the undo script could not be started.</source>
        <translation>das Skript zum Rückgängigmachen konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="173"/>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit wurde mit dem Code %1 beendet.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="198"/>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>Der Installationseintrag nennt kein Laufwerk. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="204"/>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>Der Installationseintrag nennt das Laufwerk %1, das nicht existiert. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="208"/>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>Der Installationseintrag nennt das Laufwerk %1, das nicht das Systemlaufwerk %2 ist. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="309"/>
        <source>%1 was not uninstalled</source>
        <translation>%1 wurde nicht deinstalliert</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="324"/>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 ist nicht die Datei, die diese Installation geschrieben hat (sie wurde verändert oder von etwas anderem dort abgelegt). Es wurde nichts entfernt. Stellen Sie das Original wieder her oder löschen Sie die Datei, und starten Sie %2 dann erneut.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="342"/>
        <location filename="../../uninstall/uninstaller.cpp" line="352"/>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Der Eintrag im Bootmenü konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="80"/>
        <source>the Morva entry in %1</source>
        <translation>der Morva-Eintrag in %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="124"/>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit konnte die Startkonfiguration nicht lesen (es endete mit Code %1).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="147"/>
        <source>the folder %1 could not be made again: %2</source>
        <translation>der Ordner %1 konnte nicht wieder angelegt werden: %2</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="177"/>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>der Eintrag {%1} ist noch im Startmenü.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="348"/>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>der Morva-Eintrag im Startmenü (sein Rückgängig-Skript %1 fehlt)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="377"/>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>die Ordner des Abbilds (ihre Liste %1 fehlt)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="378"/>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>die Dateien des Abbilds (ihre Liste %1 fehlt)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="259"/>
        <source>%1 (changed since the installation)</source>
        <translation>%1 (seit der Installation geändert)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="285"/>
        <source>%1 (not written by the installation)</source>
        <translation>%1 (nicht von der Installation geschrieben)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="292"/>
        <source>%1 (it holds a folder the installation did not make)</source>
        <translation>%1 (enthält einen Ordner, den die Installation nicht angelegt hat)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="408"/>
        <source>Morva&apos;s partition %1 (no drive has its serial %2 now, so nothing was deleted and %3 keeps its size)</source>
        <translation>Morvas Partition %1 (kein Laufwerk hat jetzt ihre Seriennummer %2, daher wurde nichts gelöscht und %3 behält seine Größe)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="415"/>
        <source>Morva&apos;s partition %1 (diskpart could not delete it and give its room back to %2: %3)</source>
        <translation>Morvas Partition %1 (diskpart konnte sie nicht löschen und ihren Platz nicht an %2 zurückgeben: %3)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="440"/>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="441"/>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 wurde nicht vollständig deinstalliert</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="442"/>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Die Entfernung konnte nicht alles wegnehmen. Noch vorhanden: %1</translation>
    </message>
</context>
</TS>

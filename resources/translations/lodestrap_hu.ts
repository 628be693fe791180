<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>lodestrap</name>
    <message>
        <location filename="../../app/drivelist.cpp" line="41"/>
        <location filename="../../app/lodestrap.cpp" line="33"/>
        <source>Hard Disk</source>
        <translation>Lemez</translation>
    </message>
    <message>
        <location filename="../../app/drivelist.cpp" line="43"/>
        <location filename="../../app/drivenote.cpp" line="15"/>
        <location filename="../../app/lodestrap.cpp" line="34"/>
        <location filename="../../app/lodestrap.cpp" line="43"/>
        <location filename="../../app/persistencechoice.cpp" line="53"/>
        <location filename="../../app/validation.cpp" line="18"/>
        <source>USB Drive</source>
        <translation>USB-kulcs</translation>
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
        <translation>Lemezképfájl megnyitása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="110"/>
        <source>Open Kernel File</source>
        <translation>Kernelfájl megnyitása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="116"/>
        <source>Open Initrd File</source>
        <translation>Initrd-fájl megnyitása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="122"/>
        <source>Open Bootloader Config File</source>
        <translation>Rendszertöltő-konfigurációs fájl megnyitása</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="25"/>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Üdvözli a &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, a Morva élő rendszereket indíthatóvá tevő telepítője. Használat:&lt;ol&gt;&lt;li&gt;Válasszon a fenti listából letöltendő disztribúciót és verziót, vagy adja meg lent kézzel a betöltendő fájlokat.&lt;/li&gt;&lt;li&gt;Válassza ki a telepítés típusát, majd a telepítés indításához nyomja meg az OK gombot.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="41"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Honlap:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Leírás:&lt;/b&gt; A BLAG Linux And GNU egy Fedorán alapuló szabad disztribúció, amelynek asztali környezete kizárólag szabad szoftverekből áll.&lt;br/&gt;&lt;b&gt;Telepítési megjegyzések:&lt;/b&gt; Ez a lemezkép csak telepítésre szolgál; élő rendszerként nem futtatható.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="48"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Honlap:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Leírás:&lt;/b&gt; A dyne:bolic művészeknek és aktivistáknak szóló élő rendszer hang-, videó- és streamingszoftverekkel, amely közvetlenül a meghajtóról fut.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="54"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Honlap:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Leírás:&lt;/b&gt; A gNewSense egy Debianon és Ubuntun alapuló szabad disztribúció, amelyből minden nem szabad összetevőt eltávolítottak.&lt;br/&gt;&lt;b&gt;Telepítési megjegyzések:&lt;/b&gt; Ez egy élő CD általános segédprogramokkal; a rendszert a merevlemezre is telepíteni tudja.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="61"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Honlap:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Leírás:&lt;/b&gt; A GNUstep Live egy élő rendszer, amely bemutatja a GNUstep asztali környezetet és fejlesztőeszközeit.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="66"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Honlap:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Leírás:&lt;/b&gt; A Musix GNU+Linux zenészeknek szóló élő rendszer, zenefelvételre, -szerkesztésre és -szerzésre szolgáló szoftverekkel.&lt;br/&gt;&lt;b&gt;Telepítési megjegyzések:&lt;/b&gt; Az 1.0R4 DVD-kiadáshoz legalább 2 GB-os USB-kulcs szükséges.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="73"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Honlap:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Leírás:&lt;/b&gt; Az UTUTO egy Argentínában készült szabad disztribúció, amelyet minden processzorcsaládhoz külön forráskódból fordítanak.&lt;br/&gt;&lt;b&gt;Telepítési megjegyzések:&lt;/b&gt; Legalább 2 GB-os USB-kulcs szükséges.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="190"/>
        <location filename="../../catalog/downloadtable.cpp" line="199"/>
        <source>Morva has no download for %1 %2.</source>
        <translation>A Morva nem tartalmaz letöltést ehhez: %1 %2.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="80"/>
        <location filename="../../catalog/downloadtable.cpp" line="103"/>
        <location filename="../../catalog/downloadtable.cpp" line="131"/>
        <location filename="../../catalog/downloadtable.cpp" line="207"/>
        <location filename="../../image/onepass.cpp" line="119"/>
        <location filename="../../run/writtencheck.cpp" line="106"/>
        <source>No temporary file could be made in %1.</source>
        <translation>Nem sikerült ideiglenes fájlt létrehozni itt: %1.</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="35"/>
        <source>Installation failed</source>
        <translation>A telepítés sikertelen</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="36"/>
        <source>%1 failed: %2</source>
        <translation>Sikertelen lépés – %1: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="120"/>
        <source>Preparing the drive</source>
        <translation>A meghajtó előkészítése</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="117"/>
        <source>Copying the boot files</source>
        <translation>A rendszerindító fájlok másolása</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="150"/>
        <source>Making Morva&apos;s partition</source>
        <translation>Morva partíciójának létrehozása</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="156"/>
        <source>Extracting and copying files</source>
        <translation>Fájlok kibontása és másolása</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="158"/>
        <source>Downloading and installing %1</source>
        <translation>%1 letöltése és telepítése</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="252"/>
        <source>Checking the written files</source>
        <translation>Az írt fájlok ellenőrzése</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="20"/>
        <source>Insert a USB flash drive</source>
        <translation>Helyezzen be egy USB-kulcsot</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="21"/>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Nem található USB-kulcs. Ha már behelyezett egy USB-kulcsot, próbálja meg FAT32 fájlrendszerre újraformázni.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>Select a distro</source>
        <translation>Válasszon disztribúciót</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>You must select a distribution to load.</source>
        <translation>Ki kell választania egy betöltendő disztribúciót.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>Select a disk image file</source>
        <translation>Válasszon lemezképfájlt</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>You must select a disk image file to load.</source>
        <translation>Ki kell választania egy betöltendő lemezképfájlt.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="36"/>
        <source>Select a kernel and/or initrd file</source>
        <translation>Válasszon kernel- és/vagy initrd-fájlt</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="37"/>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Ki kell választania egy betöltendő kernel- és/vagy initrd-fájlt.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="44"/>
        <source>Diskimage file not found</source>
        <translation>A lemezképfájl nem található</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="47"/>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>A megadott lemezképfájl (%1) nem létezik.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="46"/>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>A megadott lemezképfájl (%1) egy mappa, nem fájl.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="52"/>
        <source>Kernel file not found</source>
        <translation>A kernelfájl nem található</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="55"/>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>A megadott kernelfájl (%1) nem létezik.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="54"/>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>A megadott kernelfájl (%1) egy mappa, nem fájl.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="61"/>
        <source>Initrd file not found</source>
        <translation>Az initrd-fájl nem található</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="64"/>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>A megadott initrd-fájl (%1) nem létezik.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="63"/>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>A megadott initrd-fájl (%1) egy mappa, nem fájl.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="348"/>
        <source>No address was given for the download.</source>
        <translation>Nincs megadva cím a letöltéshez.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="353"/>
        <source>The download of %1 failed: %2</source>
        <translation>A(z) %1 letöltése sikertelen: %2</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="357"/>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>a már meglévő %1 fájlt nem sikerült eltávolítani.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="24"/>
        <location filename="../../net/download.cpp" line="361"/>
        <source>the network library could not be started.</source>
        <translation>a hálózati könyvtárat nem sikerült elindítani.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="388"/>
        <source>Downloading files, plese wait...</source>
        <translation>Fájlok letöltése, kérem, várjon...</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="391"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Forrás:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="394"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Cél:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="400"/>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>A(z) %1 nem HTTP-, HTTPS- vagy FTP-cím.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="404"/>
        <source>%1 names no server.</source>
        <translation>a(z) %1 cím nem nevez meg kiszolgálót.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="372"/>
        <source>no temporary file could be made in %1.</source>
        <translation>nem sikerült ideiglenes fájlt létrehozni itt: %1.</translation>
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
        <translation>a(z) %1 nem írható.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="438"/>
        <source>the server sent it on more than %1 times.</source>
        <translation>a kiszolgáló több mint %1 alkalommal irányított tovább.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="453"/>
        <source>The server&apos;s answer did not continue the download (%1); the download starts again from the beginning.</source>
        <translation>A kiszolgáló válasza nem folytatta a letöltést (%1); a letöltés elölről kezdődik.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="458"/>
        <source>the server&apos;s answer to a resumed request did not continue the file: %1.</source>
        <translation>a kiszolgáló válasza a folytatott kérésre nem folytatta a fájlt: %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="498"/>
        <source>the server answered %1 without naming a new address.</source>
        <translation>a kiszolgáló %1 kóddal válaszolt, de nem adott meg új címet.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="500"/>
        <source>the server answered %1.</source>
        <translation>a kiszolgáló %1 kóddal válaszolt.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="502"/>
        <location filename="../../net/download.cpp" line="529"/>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>a kapcsolat megszakadt %1 / %2 bájt után.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="510"/>
        <source>the server %1 could not be found.</source>
        <translation>a(z) %1 kiszolgáló nem található.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="513"/>
        <source>could not connect to host.</source>
        <translation>nem sikerült csatlakozni a kiszolgálóhoz.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="522"/>
        <source>nothing arrived for %1 seconds.</source>
        <translation>%1 másodpercig nem érkezett adat.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="530"/>
        <source>the connection broke off after %1 bytes.</source>
        <translation>a kapcsolat megszakadt %1 bájt után.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="533"/>
        <source>the server refused the login.</source>
        <translation>a kiszolgáló elutasította a bejelentkezést.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="541"/>
        <source>the server has no such file.</source>
        <translation>a kiszolgálón nincs ilyen fájl.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="544"/>
        <source>the server refused access to the file.</source>
        <translation>a kiszolgáló megtagadta a hozzáférést a fájlhoz.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="547"/>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>a kiszolgáló tanúsítványát nem sikerült ellenőrizni.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="550"/>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>a megbízható tanúsítványokat nem sikerült beolvasni, így a kiszolgáló tanúsítványát nem lehetett ellenőrizni.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="554"/>
        <source>no secure connection could be made.</source>
        <translation>nem sikerült biztonságos kapcsolatot létesíteni.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="208"/>
        <location filename="../../image/onepass.cpp" line="83"/>
        <source>The archive tool could not be written to %1.</source>
        <translation>Az archiválóeszközt nem sikerült ide írni: %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="209"/>
        <location filename="../../image/onepass.cpp" line="84"/>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>A(z) %1 útvonal idézőjelet tartalmaz, ami Windows-útvonalban nem lehet.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="230"/>
        <location filename="../../image/onepass.cpp" line="277"/>
        <source>The archive tool could not be started: %1</source>
        <translation>Az archiválóeszközt nem sikerült elindítani: %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="232"/>
        <location filename="../../image/diskimage.cpp" line="647"/>
        <source>The archive tool reported error %1.</source>
        <translation>Az archiválóeszköz %1 hibát jelzett.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="292"/>
        <location filename="../../image/onepass.cpp" line="150"/>
        <source>Extracting files, please wait...</source>
        <translation>Fájlok kibontása, kérem, várjon...</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="293"/>
        <location filename="../../image/onepass.cpp" line="151"/>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archívum:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="294"/>
        <location filename="../../image/onepass.cpp" line="152"/>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Forrás:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="295"/>
        <location filename="../../image/onepass.cpp" line="153"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cél:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="296"/>
        <location filename="../../image/onepass.cpp" line="154"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Kibontva:&lt;/b&gt; 0 / %1 fájl</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="300"/>
        <location filename="../../image/onepass.cpp" line="190"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Forrás:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="301"/>
        <location filename="../../image/onepass.cpp" line="193"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Cél:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="302"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Kibontva:&lt;/b&gt; %1 / %2 fájl</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="84"/>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Nincs kiválasztva célmeghajtó a(z) %1 lemezképhez.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="125"/>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>A(z) %1 lemezkép nem olvasható: nem CD-lemezkép, vagy sérült.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="649"/>
        <source>The image %1 may be damaged: %2</source>
        <translation>A(z) %1 lemezkép sérült lehet: %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="734"/>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>A lemezkép alábbi útvonalai kivezetnének a meghajtóról, vagy megváltoztatnák az archiválóeszköz parancsát, ezért kimaradtak: %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="21"/>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Újraindítás után az indításhoz válassza a Morva menüpontot.%1
Újraindítja most?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="68"/>
        <source>(Failed)</source>
        <translation>(Sikertelen)</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="90"/>
        <location filename="../../boot/usbboot.cpp" line="20"/>
        <location filename="../../run/installrun.cpp" line="245"/>
        <source>Installing the boot loader</source>
        <translation>A rendszertöltő telepítése</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="8"/>
        <source>%1 exists, overwrite?</source>
        <translation>A(z) %1 létezik, felülírja?</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="9"/>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>A(z) %1 fájl már létezik. Nyomja meg a „Yes to All” gombot a felülírásához, ha nem szeretne újabb kérdést kapni, a „Yes” gombot a fájlok egyenkénti felülírásához, vagy a „No” gombot a meglévő változat megtartásához. Ha bizonytalan, nyomja meg a „Yes to All” gombot.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="38"/>
        <source>The program carries no resource named %1.</source>
        <translation>A program nem tartalmaz %1 nevű erőforrást.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="43"/>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>A SYSLINUX telepítőjét nem sikerült elindítani: %1</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="45"/>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>A SYSLINUX telepítője nem tudta indíthatóvá tenni a(z) %1 meghajtót (kilépési kód: %2).</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="106"/>
        <source>%1 could not be copied to %2.</source>
        <translation>A(z) %1 nem másolható ide: %2.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="142"/>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Az eltávolítási adatokat nem sikerült beírni a rendszerleíró adatbázisba.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="164"/>
        <location filename="../../boot/harddisk.cpp" line="185"/>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>A(z) %1 fájlról nem sikerült biztonsági másolatot készíteni ide: %2; a fájl változatlan maradt.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="256"/>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>A Windows rendszerindító menüjének bejegyzését nem sikerült létrehozni: a bcdedit nem adott meg új bejegyzést.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="214"/>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>A rendszerindítást beállító parancsfájlokat nem sikerült ide írni: %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="286"/>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>A Windows rendszerindító menüjének bejegyzését nem sikerült beállítani: %1</translation>
    </message>
    <message>
        <location filename="../../app/windowclose.cpp" line="40"/>
        <source>Stop the installation?</source>
        <translation>Leállítja a telepítést?</translation>
    </message>
    <message>
        <location filename="../../boot/externalapp.cpp" line="58"/>
        <location filename="../../boot/harddisk.cpp" line="252"/>
        <location filename="../../boot/livepartition.cpp" line="105"/>
        <location filename="../../boot/livepartitionrun.cpp" line="66"/>
        <location filename="../../boot/livepartitionrun.cpp" line="81"/>
        <location filename="../../image/diskimage.cpp" line="90"/>
        <source>The installation was stopped.</source>
        <translation>A telepítés leállítva.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskbcd.cpp" line="39"/>
        <location filename="../../boot/persistencerun.cpp" line="139"/>
        <location filename="../../boot/resources.cpp" line="45"/>
        <location filename="../../boot/usbboot.cpp" line="65"/>
        <location filename="../../net/download.cpp" line="410"/>
        <source>%1 could not be written: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="50"/>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>A(z) %1 nem írható: nincs meg a meghajtón a teljes, %2 bájtos méretében.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="67"/>
        <source>%1 is not on the drive after it was written.</source>
        <translation>A(z) %1 az írás után nincs a meghajtón.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="424"/>
        <source>the installation was stopped.</source>
        <translation>a telepítés leállítva.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="425"/>
        <source>the transfer did not reach its end.</source>
        <translation>az átvitel nem ért a végére.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="429"/>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>a kiszolgáló válasza %1 bájtnál több fejlécsorral kezdődött.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="504"/>
        <location filename="../../net/download.cpp" line="557"/>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>a(z) %1 nem írható (megtelt a meghajtó?).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="518"/>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>%2 másodperc alatt kevesebb mint %1 bájt érkezett.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="538"/>
        <source>the server refused access to the file (%1).</source>
        <translation>a kiszolgáló megtagadta a hozzáférést a fájlhoz (%1).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="566"/>
        <source>the file could not be moved to %1: %2</source>
        <translation>a fájlt nem sikerült áthelyezni ide: %1 – %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="48"/>
        <source>These could not be removed again: %1</source>
        <translation>Az alábbiakat nem sikerült eltávolítani: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="232"/>
        <location filename="../../catalog/downloadtable.cpp" line="178"/>
        <location filename="../../run/installrun.cpp" line="63"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>A(z) %1 nem másolható ide: %2 – %3</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="69"/>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>A(z) %1 a másolás után nincs meg a meghajtón a teljes, %2 bájtos méretében.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="214"/>
        <location filename="../../boot/livepartitionrun.cpp" line="42"/>
        <location filename="../../boot/livepartitionrun.cpp" line="90"/>
        <location filename="../../boot/persistencerun.cpp" line="99"/>
        <location filename="../../run/installrun.cpp" line="85"/>
        <location filename="../../run/installrun.cpp" line="92"/>
        <source>The folder %1 could not be created: %2</source>
        <translation>A(z) %1 mappa nem hozható létre: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="237"/>
        <source>%1 is missing on the drive.</source>
        <translation>A(z) %1 hiányzik a meghajtóról.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="46"/>
        <location filename="../../image/diskimage.cpp" line="74"/>
        <source> and %1 more</source>
        <translation> és még %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="48"/>
        <source>%1 entries of the image were left out: %2</source>
        <translation>A lemezkép %1 eleme kimaradt: %2</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="104"/>
        <location filename="../../boot/harddisk.cpp" line="128"/>
        <location filename="../../boot/harddisk.cpp" line="218"/>
        <location filename="../../boot/harddiskuefi.cpp" line="241"/>
        <location filename="../../boot/resources.cpp" line="93"/>
        <source>%1 could not be replaced.</source>
        <translation>A(z) %1 nem cserélhető le.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="34"/>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>A(z) %1 nem az a fájl, amelyet a korábbi telepítés írt (megváltozott). Először távolítsa el a korábbi telepítést.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="133"/>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>A(z) %1 fájlról nem sikerült biztonsági másolatot készíteni ide: %2; semmi sem változott.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="138"/>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>A(z) %1 lemezképben nem található Linux-kernel.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="140"/>
        <source>No initrd was found in the image %1.</source>
        <translation>A(z) %1 lemezképben nem található initrd.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="141"/>
        <location filename="../../image/diskimage.cpp" line="149"/>
        <location filename="../../image/diskimage.cpp" line="161"/>
        <source>Nothing was copied to %1.</source>
        <translation>Nem történt másolás ide: %1.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="143"/>
        <source>The image may be damaged: %1</source>
        <translation>A lemezkép sérült lehet: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="195"/>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (olyan név, amely kivezetne a meghajtóról, vagy amelyet a Windows nem fogad el)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="219"/>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (hosszabb útvonal, mint amit a Windows megenged)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="235"/>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (olyan név, amely nem adható át az archiválóeszköznek)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="241"/>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (ott a Windows vagy a Morva saját fájlja van)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="278"/>
        <source>%1 (in %2, a folder Windows takes for %3, which the image also holds)</source>
        <translation>%1 (ebben: %2, egy mappa, amelyet a Windows ennek vesz: %3, és amely a képfájlban is megvan)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="358"/>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (ilyen nevű mappa van a meghajtón)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="603"/>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (az archiválóeszköz megváltoztatva mutatja ezt a nevet, ezért nem bontható ki)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="640"/>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>A kibontás után a lemezkép %1 fájlja nincs a(z) %2 meghajtón: %3.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="645"/>
        <source>The archive tool reported: %1</source>
        <translation>Az archiválóeszköz ezt jelezte: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="703"/>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>A lemezkép Linux-kernelét (%1) nem sikerült ide másolni: %2.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="705"/>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>A lemezkép initrd-jét (%1) nem sikerült ide másolni: %2.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="224"/>
        <source>%1 (while writing %2)</source>
        <translation>%1 (%2 írása közben)</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="280"/>
        <source>The drive %1 is no longer there.</source>
        <translation>A(z) %1 meghajtó már nem érhető el.</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="115"/>
        <source>Morva is already running.</source>
        <translation>A Morva már fut.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="23"/>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>Az „Újraindítás most” egyszer a Morva rendszerét indítja el; az azt követő indítás ismét Windows. A firmware rendszerindító menüjében a „Morva” bejegyzés a Morva eltávolításáig megmarad.
Újraindítja most?</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="290"/>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>A Windows rendszerindító menü bejegyzését nem sikerült beállítani: a bcdedit %1 kóddal végződött.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="301"/>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>%1 hozzáférési jogait nem sikerült úgy beállítani, hogy csak a rendszergazdák módosíthassák: %2</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="23"/>
        <source>BitLocker protects %1</source>
        <translation>A BitLocker védi ezt: %1</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="24"/>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>A BitLocker védi ezt: %1. A Morva rendszerének indítása megváltoztatja, amivel a számítógép elindul, ezért a Windows következő indítása kérheti a BitLocker helyreállítási kulcsot. Tartsa kéznél (a Microsoft-fiókjában van, vagy ahová mentette). A Morva egy újraindítás idejére felfüggeszti a védelmet.
Folytatja?</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="54"/>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>A BitLocker védi ezt: %1, és a telepítést nem erősítette meg; semmi sem változott.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="73"/>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>%1 BitLocker-védelme a következő újraindításig fel van függesztve.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="75"/>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>%1 BitLocker-védelmét nem sikerült felfüggeszteni (%2): a Windows következő indítása kérheti a helyreállítási kulcsot.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="77"/>
        <source>manage-bde ended with code %1</source>
        <translation>a manage-bde %1 kóddal fejeződött be</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="91"/>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Az EFI rendszerpartíció nem kaphatott meghajtóbetűjelet: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="103"/>
        <source>The EFI System Partition (%1) has no free folder name for Morva&apos;s files.</source>
        <translation>Az EFI rendszerpartíción (%1) nincs szabad mappanév a Morva fájljai számára.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="171"/>
        <source>%1 (its kernel is not signed with a key that the boot chain trusts, which Secure Boot needs)</source>
        <translation>%1 (a kernele nincs olyan kulccsal aláírva, amelyben a rendszerindítási lánc megbízik, pedig a Secure Boot ezt kéri)</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="199"/>
        <source>The EFI System Partition (%1) has %2 free (%3 bytes), and Morva needs %4 (%5 bytes) there for its boot files and the kernels. Nothing was changed.</source>
        <translation>Az EFI rendszerpartíción (%1) %2 szabad (%3 bájt), a Morva programnak viszont %4 (%5 bájt) kell ott a rendszerindító fájljaihoz és a kernelekhez. Semmi sem változott.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="12"/>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>A Secure Boot be van kapcsolva, és a(z) %1 kernel nincs aláírva, ezért a számítógép nem indítaná el.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="18"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but with no key that the image&apos;s own shim trusts, so the PC would refuse to start it.</source>
        <translation>A Secure Boot be van kapcsolva, és a(z) %1 kernelt „%2” írta alá, de nem olyan kulccsal, amelyben a képfájl saját shimje megbízik, ezért a PC nem indítaná el.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="22"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>A Secure Boot be van kapcsolva, és a(z) %1 kernelt „%2” írta alá, de nem a Debian kulcsával, ezért a PC nem indítaná el.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="28"/>
        <source>Secure Boot is on, and the kernel %1 carries a signature that does not match its bytes (it was changed after signing), so the PC would refuse to start it.</source>
        <translation>A Secure Boot be van kapcsolva, és a(z) %1 kernel aláírása nem egyezik a bájtjaival (aláírás után módosították), ezért a PC nem indítaná el.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="35"/>
        <source>Secure Boot is on, and the kernel %1 is on the shim&apos;s list of revoked files, so the PC would refuse to start it.</source>
        <translation>A Secure Boot be van kapcsolva, és a(z) %1 kernel rajta van a shim visszavont fájljainak listáján, ezért a PC nem indítaná el.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="47"/>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system that carries its own signed boot chain (EFI\BOOT\BOOTX64.EFI with grubx64.efi beside it) or whose kernel is signed with Debian&apos;s key.</source>
        <translation>Semmi sem változott. Kapcsolja ki a Secure Bootot a PC firmware-beállításaiban, vagy válassza az USB-kulcs célt, vagy válasszon olyan rendszert, amelynek saját aláírt rendszerindítási lánca van (EFI\BOOT\BOOTX64.EFI, mellette grubx64.efi), vagy amelynek kernelét a Debian kulcsával írták alá.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="60"/>
        <source>it has no grubx64.efi beside EFI\BOOT\BOOTX64.EFI</source>
        <translation>nincs grubx64.efi az EFI\BOOT\BOOTX64.EFI mellett</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="63"/>
        <source>its EFI\BOOT\BOOTX64.EFI is no shim (it names no vendor certificate)</source>
        <translation>az EFI\BOOT\BOOTX64.EFI fájlja nem shim (nem nevez meg gyártói tanúsítványt)</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="67"/>
        <source>its grubx64.efi is not signed with a key its shim trusts</source>
        <translation>a grubx64.efi fájlja nincs olyan kulccsal aláírva, amelyben a shimje megbízik</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="70"/>
        <source>its GRUB would not read Morva&apos;s menu from Morva&apos;s folder on the EFI System Partition</source>
        <translation>a GRUB-ja nem olvasná be a Morva menüjét a Morva mappájából az EFI rendszerpartíción</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="73"/>
        <source>The image&apos;s own UEFI boot chain was not used (%1); Debian&apos;s signed shim and GRUB start it instead.</source>
        <translation>A képfájl saját UEFI rendszerindítási lánca nem volt használva (%1); helyette a Debian aláírt shimje és GRUB-ja indítja.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation type="vanished">A Secure Boot be van kapcsolva, és a(z) %1 kernel alá van írva, de nem a Debian kulcsával, ezért a számítógép nem indítaná el.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="41"/>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>A Secure Boot be van kapcsolva, és a(z) %1 nem olyan kernel, amelyet az UEFI el tud indítani, ezért a számítógép nem indítaná el.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation type="vanished">Semmi sem változott. Kapcsolja ki a Secure Bootot a számítógép firmware-beállításaiban, használja az USB-meghajtó célt, vagy válasszon olyan rendszert, amelynek kernelét a Debian kulcsával írták alá.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation type="vanished">%1 (a kernele nincs a Secure Boot által megkövetelt Debian-kulccsal aláírva)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation type="vanished">Az EFI rendszerpartíción (%1) %2 szabad, a Morva programnak viszont %3 kell ott a rendszerindító fájljaihoz és a kernelekhez. Semmi sem változott.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="265"/>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>A firmware rendszerindító bejegyzését nem sikerült létrehozni: a bcdedit nem nevezett meg új bejegyzést (%1).</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="287"/>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>A firmware rendszerindító bejegyzését nem sikerült beállítani: %1 %2</translation>
    </message>
    <message>
        <location filename="../../boot/ntfsnote.cpp" line="16"/>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>A fájlok a(z) %1 meghajtón vannak, amely NTFS: az élő rendszernek olvasnia kell tudnia az NTFS-t, hogy ott megtalálja őket. Ezt nem mindegyik tudja (a Debian 12 élő rendszerei nem); a README felsorolja, mi ismert.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="29"/>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (nem lehetett félretenni a cseréhez, ezért megmaradt)</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="55"/>
        <source>it is not JSON (line %1: %2).</source>
        <translation>nem JSON (%1. sor: %2).</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="76"/>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 kétszer szerepel.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="94"/>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) kétszer szerepel.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="79"/>
        <source>the answer is larger than %1 bytes.</source>
        <translation>a válasz nagyobb %1 bájtnál.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="35"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Honlap:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Leírás:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="38"/>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Telepítési megjegyzések:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="82"/>
        <source>it cannot be read: %1</source>
        <translation>nem olvasható: %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="88"/>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>A(z) %1 katalógus nem használható: %2
A Morva helyette a saját katalógusát mutatja.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="180"/>
        <source>the catalog from %1 is broken: %2</source>
        <translation>a(z) %1 címről kapott katalógus hibás: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="182"/>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>a katalógust nem sikerült letölteni innen: %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="190"/>
        <source>the catalog from %1 (of %2) is not newer than the one in use (of %3).</source>
        <translation>a katalógus innen: %1 (%2) nem újabb a használatban lévőnél (%3).</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="98"/>
        <source>the catalog</source>
        <translation>a katalógus</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="107"/>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Az ellenőrzőösszeg-listát nem sikerült letölteni. %1</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="118"/>
        <source>The checksum list %1 does not list %2; it names %3.</source>
        <translation>A(z) %1 ellenőrzőösszeg-lista nem tartalmazza ezt: %2; ezt nevezi meg: %3.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="123"/>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>A(z) %1 ellenőrzőösszeg-lista nem tartalmaz SHA-256-ot ehhez: %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="137"/>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>A(z) %1 letöltése nem lett ellenőrizve: a katalógus nem ad meg hozzá ellenőrzőösszeget.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="150"/>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>A(z) %1 letöltése nem a közzétett képfájl: SHA-256-ja %2, de %3 szerint %4. A fájl törölve lett.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="202"/>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>A(z) %1 %2 letöltése nem lett ellenőrizve: a katalógus nem ad meg hozzá ellenőrzőösszeget.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="13"/>
        <source>The catalog</source>
        <translation>A katalógus</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="18"/>
        <source>an object</source>
        <translation>objektum</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="20"/>
        <source>a list</source>
        <translation>lista</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="22"/>
        <source>a text</source>
        <translation>szöveg</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="24"/>
        <source>a whole number</source>
        <translation>egész szám</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="26"/>
        <source>a number</source>
        <translation>szám</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="28"/>
        <source>true or false</source>
        <translation>true vagy false</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="75"/>
        <source>%1 must be %2.</source>
        <translation>%1 értéke csak %2 lehet.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="83"/>
        <source>%1 must be one of %2.</source>
        <translation>%1 csak ezek egyike lehet: %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="90"/>
        <location filename="../../catalog/jsonschema.cpp" line="113"/>
        <source>%1 must not be empty.</source>
        <translation>%1 nem lehet üres.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="91"/>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 legalább %2 karakter hosszú kell legyen.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="95"/>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 legfeljebb %2 karakter hosszú lehet.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="101"/>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 nem a várt alakú: &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="106"/>
        <source>%1 must be at least %2.</source>
        <translation>%1 legalább %2 kell legyen.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="114"/>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 legalább %2 elemet kell tartalmazzon.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="134"/>
        <source>%1 is missing.</source>
        <translation>%1 hiányzik.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="149"/>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 nem a katalógus által ismert mező.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="102"/>
        <source>Reading the list of files of %1...</source>
        <translation>%1 fájllistájának olvasása...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="222"/>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (vezérlőkaraktert vagy szövegként nem értelmezhető bájtokat tartalmazó név, amelyet az archiváló nem kaphat meg)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="225"/>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (a Windows által nem engedett karaktert vagy a végén pontot vagy szóközt tartalmazó név, amelyet a Windows megváltoztat)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="228"/>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (a Windows által egy eszköz számára fenntartott név)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="230"/>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (olyan alakú név, amilyet a Windows rövid névként ad egy másik fájlnak)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="243"/>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (a Morva oda a saját fájlját írja)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="255"/>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (fordított perjelet tartalmazó név, amelyet a Windows mappának tekint)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="306"/>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (az archiváló a képfájl egy másik nevét ugyanígy jeleníti meg)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="314"/>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (a Windows ezt %2 elemnek tekinti, amely szintén a képfájlban van)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="400"/>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (a Morva munkája közben oda egy fájlt mentettek; megmaradt)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="496"/>
        <source>Checking the files written to %1...</source>
        <translation>A(z) %1 helyre írt fájlok ellenőrzése...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="567"/>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (az archiváló olyan néven írta ki, amely nem szerepel a képfájl listájában; eltávolítva)</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="20"/>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>A letöltött %1 fájlt nem sikerült beolvasni: %2</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="23"/>
        <source>Checking the download…</source>
        <translation>A letöltés ellenőrzése…</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="24"/>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Fájl:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="65"/>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>A letöltött %1 fájlt nem sikerült végig beolvasni.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="417"/>
        <location filename="../../net/download.cpp" line="482"/>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>A kiszolgáló nem folytatja a letöltéseket; a letöltés elölről kezdődik.</translation>
    </message>
    <message>
        <location filename="../../run/drivechecks.cpp" line="28"/>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>A fájloknak %1 kell a(z) %2 meghajtón, de ott csak %3 szabad. Szabadítson fel helyet a meghajtón, vagy válasszon másikat.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="53"/>
        <source>Choose a USB drive</source>
        <translation>Válasszon USB-meghajtót</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="54"/>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 az a meghajtó, amelyről a Windows indul; válasszon USB-meghajtót.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="58"/>
        <source>Not a USB drive</source>
        <translation>Nem USB-meghajtó</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="59"/>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 beépített lemez, nem USB-meghajtó. A Morva rámásolná a fájlokat, és ráírná a SYSLINUX rendszerindító kódját. Mégis használja?</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="76"/>
        <source>Drive format not supported</source>
        <translation>A meghajtó formátuma nem támogatott</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="77"/>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 formátuma %2. Formázza FAT32-re, és próbálja újra.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="85"/>
        <location filename="../../app/targetcheck.cpp" line="110"/>
        <location filename="../../app/targetcheck.cpp" line="118"/>
        <source>Not enough space</source>
        <translation>Nincs elég hely</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="102"/>
        <source>File too large for FAT32</source>
        <translation>A fájl túl nagy a FAT32-höz</translation>
    </message>
    <message>
        <location filename="../../run/keptaside.cpp" line="107"/>
        <source>%1 (kept as %2)</source>
        <translation>%1 (%2 néven megőrizve)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="47"/>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>a feljegyzett %1 firmware-bejegyzés nem olyan azonosító, amilyet a bcdedit ad.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="54"/>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>a bcdedit /enum firmware %1 kóddal fejeződött be.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="83"/>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 nem lépett érvénybe (a bcdedit %2 kóddal fejeződött be).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="129"/>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>az EFI rendszerpartíció nem kaphatott meghajtóbetűjelet: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="133"/>
        <source>files in %1 could not be removed.</source>
        <translation>a(z) %1 mappában lévő fájlokat nem sikerült eltávolítani.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="22"/>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 %2 formátumú: sok UEFI-s PC nem tud róla indulni.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="23"/>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>A BIOS-os PC-k így is elindítják a meghajtót. FAT32-re formázva UEFI-s PC-ken is indul, ha a képfájlban van UEFI-betöltő.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="36"/>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Újraindítás után válassza ki az USB-meghajtót a PC rendszerindító menüjében. %1
Újraindítja most?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="70"/>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>A telepítés nem fejeződött be.
%1 sikertelen: %2
A Vissza gombbal újra választhat, a(z) Kilépés gombbal bezárhatja a Morva programot.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="45"/>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>A meghajtó BIOS-os és UEFI-s PC-ken is elindul.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="47"/>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>A meghajtó BIOS-os PC-ken elindul, UEFI-s PC-ken csak ott, ahol a firmware olvassa a fájlrendszerét: sok csak FAT32-t olvas.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="53"/>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>A meghajtó csak BIOS-os PC-ken indul: a képfájlban nincs UEFI-betöltő, ezért a csak UEFI-vel induló PC nem indul róla.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="116"/>
        <location filename="../../app/validation.cpp" line="25"/>
        <source>== Select Distribution ==</source>
        <translation>== Disztribúció ==</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="115"/>
        <source>== Select Version ==</source>
        <translation>== Verzió ==</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="39"/>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 körülbelül %2 helyet igényel a(z) %3 meghajtón (a képfájl %4 mérete és amit a meghajtó %5 méretű klaszterei hozzáadnak), de ott csak %6 szabad. Szabadítson fel helyet a meghajtón, vagy válasszon másikat.</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="48"/>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>%1 letöltéséhez %2 kell a(z) %3 ideiglenes mappában, de ott csak %4 szabad. Szabadítson fel ott helyet, és próbálja újra.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="172"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Kibontva:&lt;/b&gt; %1 / %2 fájl — %3</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="34"/>
        <location filename="../../net/checksum.cpp" line="52"/>
        <location filename="../../run/writtencheck.cpp" line="126"/>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Ellenőrizve:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/progresspage.cpp" line="97"/>
        <location filename="../../app/progresspage.cpp" line="110"/>
        <location filename="../../net/download.cpp" line="395"/>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Letöltve:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="484"/>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>A kapcsolat %1 után megszakadt; a letöltés onnan folytatódik (kísérlet: %2 / %3).</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="12"/>
        <source>%1 bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="38"/>
        <source>about %1 s left</source>
        <translation>kb. %1 mp van hátra</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="42"/>
        <source>about %1 min left</source>
        <translation>kb. %1 perc van hátra</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="43"/>
        <source>about %1 h %2 min left</source>
        <translation>kb. %1 óra %2 perc van hátra</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="49"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="23"/>
        <source>Keep changes on the drive</source>
        <translation>Változtatások megőrzése a meghajtón</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="29"/>
        <source>Room kept on the drive for the live system&apos;s changes</source>
        <translation>A meghajtón az élő rendszer változtatásainak fenntartott hely</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="68"/>
        <source>Choose a USB drive first.</source>
        <translation>Először válasszon egy USB-kulcsot.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="70"/>
        <source>The drive has %1 free; at least %2 are needed to keep changes.</source>
        <translation>A meghajtón %1 szabad; a változtatások megőrzéséhez legalább %2 kell.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="76"/>
        <source>Choose a CD image first: whether its live system can keep changes is read from it.</source>
        <translation>Először válasszon egy CD-képfájlt: abból derül ki, hogy az élő rendszere meg tudja-e őrizni a változtatásokat.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="105"/>
        <source>The live system keeps the files, programs and settings of one start for the next, in a file of the chosen size on the drive.</source>
        <translation>Az élő rendszer megőrzi a fájlokat, programokat és beállításokat egyik indításról a másikra, egy választott méretű fájlban a meghajtón.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="107"/>
        <source>The live system keeps the files, programs and settings of one start for the next. Whether the chosen version&apos;s live system can is known once it is downloaded; the final page says so.</source>
        <translation>Az élő rendszer megőrzi a fájlokat, programokat és beállításokat egyik indításról a másikra. Hogy a választott verzió élő rendszere képes-e erre, a letöltés után derül ki; az utolsó oldal megmondja.</translation>
    </message>
    <message>
        <location filename="../../boot/ext4image.cpp" line="331"/>
        <source>No file system of %1 bytes can be made.</source>
        <translation>Nem hozható létre %1 bájtos fájlrendszer.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="77"/>
        <source>No room was kept for changes: %1</source>
        <translation>Nem lett hely fenntartva a változtatásoknak: %1</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="84"/>
        <source>No room was kept for changes: %1 is a folder.</source>
        <translation>Nem lett hely fenntartva a változtatásoknak: %1 egy mappa.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="104"/>
        <source>Making %1 for the live system&apos;s changes</source>
        <translation>%1 létrehozása az élő rendszer változtatásainak</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="109"/>
        <source>%1 for the live system&apos;s changes could not be written: %2</source>
        <translation>Az élő rendszer változtatásainak szánt %1 nem írható: %2</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="146"/>
        <source>The live system keeps its changes in the existing %1 (%2), as before.</source>
        <translation>Az élő rendszer a változtatásait a meglévő %1 fájlban tartja (%2), mint eddig.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="147"/>
        <source>%2 on the drive were kept for the live system&apos;s changes, in %1.</source>
        <translation>A meghajtón %2 lett fenntartva az élő rendszer változtatásainak, itt: %1.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="150"/>
        <source>The live system is copied into memory at each start, so the drive can keep the changes.</source>
        <translation>Az élő rendszer minden indításkor a memóriába másolódik, így a meghajtó meg tudja őrizni a változtatásokat.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="24"/>
        <source>The checksum list %1 names no file like %2.</source>
        <translation>A(z) %1 ellenőrzőösszeg-lista nem nevez meg %2 jellegű fájlt.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="26"/>
        <source>The checksum list %1 names several files like %2 (%3), so which one is meant is not clear.</source>
        <translation>A(z) %1 ellenőrzőösszeg-lista több %2 jellegű fájlt nevez meg (%3), így nem világos, melyikről van szó.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="291"/>
        <location filename="../../image/bootentries.cpp" line="293"/>
        <location filename="../../image/syslinuxmenu.cpp" line="98"/>
        <source>The boot menu file %1 of the image is too large to read; the entries from it on were left out.</source>
        <translation>A képfájl %1 rendszerindító menüfájlja túl nagy a beolvasáshoz; a tőle kezdődő bejegyzések kimaradtak.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="377"/>
        <source>%1 (it boots a kernel that is not on the CD)</source>
        <translation>%1 (olyan kernelt indít, amely nincs a CD-n)</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="379"/>
        <source>%1 (its initrd is not on the CD)</source>
        <translation>%1 (az initrd-je nincs a CD-n)</translation>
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
        <translation>A képfájl rendszerindító menüje több mint %1 fájlt von be; az ezek utáni fájlok nem lettek beolvasva.</translation>
    </message>
    <message>
        <location filename="../../image/syslinuxmenu.cpp" line="112"/>
        <source>The boot menu of the image has more than %1 lines; the lines after them were not read.</source>
        <translation>A képfájl rendszerindító menüje több mint %1 sorból áll; az ezek utáni sorok nem lettek beolvasva.</translation>
    </message>
    <message>
        <location filename="../../app/checkskip.cpp" line="11"/>
        <source>Skip the check</source>
        <translation>Ellenőrzés kihagyása</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="78"/>
        <source>Drive not formatted</source>
        <translation>A meghajtó nincs formázva</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="88"/>
        <source>Format %1?</source>
        <translation>Formázza: %1?</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="89"/>
        <source>Format %1 as FAT32? Every file on the drive will be erased.</source>
        <translation>Formázza a(z) %1 meghajtót FAT32-re? A meghajtó minden fájlja törlődik.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="37"/>
        <source>%1 holds a written CD image: it will be formatted as FAT32</source>
        <translation>%1 egy felírt CD-képet tartalmaz: FAT32-re lesz formázva</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="39"/>
        <source>%1 is one of several partitions or on a GPT disk: it will get one FAT32 partition</source>
        <translation>%1 több partíció egyike vagy GPT lemezen van: egyetlen FAT32 partíciót kap</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="41"/>
        <source>%1 has no file system Windows can read: it will be formatted as FAT32</source>
        <translation>%1 meghajtón nincs a Windows által olvasható fájlrendszer: FAT32-re lesz formázva</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="49"/>
        <source>%1 is %2: it will be formatted as FAT32</source>
        <translation>%1 fájlrendszere %2: FAT32-re lesz formázva</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="58"/>
        <source>%1 cannot be formatted: %2</source>
        <translation>%1 nem formázható: %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="60"/>
        <source>%1 is on the disk Windows starts from; Morva formats only a USB drive.</source>
        <translation>%1 azon a lemezen van, amelyről a Windows indul; a Morva csak USB-kulcsot formáz.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="62"/>
        <source>%1 is on a fixed disk that is not on the USB bus; Morva formats only a USB drive.</source>
        <translation>%1 egy nem USB-buszon lévő fix lemezen van; a Morva csak USB-kulcsot formáz.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="67"/>
        <source>%1 shares its disk with %2; Morva formats only a drive that is alone on its disk.</source>
        <translation>%1 megosztja a lemezét ezzel: %2; a Morva csak olyan meghajtót formáz, amely egyedül van a lemezén.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="71"/>
        <source>%1 has sectors of %2 bytes; Morva formats only drives with sectors of 512 bytes.</source>
        <translation>%1 szektorai %2 bájtosak; a Morva csak 512 bájtos szektorú meghajtókat formáz.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="76"/>
        <source>%1 is too small for FAT32.</source>
        <translation>%1 túl kicsi a FAT32-höz.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="111"/>
        <source>%1 could not be locked for formatting (a program may have files open on it): %2</source>
        <translation>%1 nem zárolható a formázáshoz (egy program fájlokat tarthat nyitva rajta): %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="125"/>
        <location filename="../../drives/stickformat.cpp" line="127"/>
        <source>%1 could not be formatted: %2</source>
        <translation>%1 nem formázható: %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="48"/>
        <source>%1 is %2; a FAT32 drive holds files of at most 4 GB.</source>
        <translation>%1 mérete %2; egy FAT32 meghajtó legfeljebb 4 GB-os fájlokat tárol.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="74"/>
        <source>The files need %1 on %2, but formatted as FAT32 it holds only %3. Choose a larger drive.</source>
        <translation>A fájloknak %1 kell a(z) %2 meghajtón, de FAT32-re formázva csak %3 fér rá. Válasszon nagyobb meghajtót.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="84"/>
        <source>Formatting %1 as FAT32…</source>
        <translation>%1 formázása FAT32-re…</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="96"/>
        <source>&lt;b&gt;Written:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Írva:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="107"/>
        <source>%1 was formatted as FAT32 before the files were written.</source>
        <translation>%1 FAT32-re lett formázva, mielőtt a fájlok felkerültek.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="84"/>
        <source>Checking the files written to %1…</source>
        <translation>A(z) %1 meghajtóra írt fájlok ellenőrzése…</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="95"/>
        <source>%1 could not be read back: %2</source>
        <translation>%1 nem olvasható vissza: %2</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="152"/>
        <source>The files on %1 were not read back: the check was skipped.</source>
        <translation>A(z) %1 fájljai nem lettek visszaolvasva: az ellenőrzés ki lett hagyva.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="159"/>
        <source>The image %1 could not be read again to check %2.</source>
        <translation>A(z) %1 lemezkép nem olvasható újra a(z) %2 ellenőrzéséhez.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="162"/>
        <source>%1 is not on the drive as the image has it. The drive may be faulty, or it may report more space than it has.</source>
        <translation>%1 nem úgy van a meghajtón, ahogy a lemezképben. A meghajtó hibás lehet, vagy több helyet jelez, mint amennyi van rajta.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="167"/>
        <source>Every file written to %1 was read back and matches the image.</source>
        <translation>A(z) %1 meghajtóra írt minden fájl visszaolvasva egyezik a lemezképpel.</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="9"/>
        <source>A partition for the live system?</source>
        <translation>Partíció a live rendszernek?</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="10"/>
        <source>This live system cannot read %1 (NTFS), so it would not find its files there. Morva can take %2 of %1&apos;s free space for a FAT32 partition of its own and put the system&apos;s files there. %1 gets the room back when Morva is removed.
Take %2 from %1 for Morva&apos;s partition?</source>
        <translation>Ez a live rendszer nem tudja olvasni a(z) %1 meghajtót (NTFS), így nem találná meg ott a fájljait. A Morva elvehet %2 helyet a(z) %1 szabad területéből egy saját FAT32 partíciónak, és oda teheti a rendszer fájljait. A(z) %1 visszakapja a helyet, amikor a Morvát eltávolítják.
Elvegyen %2 helyet a(z) %1 meghajtóról a Morva partíciójának?</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="103"/>
        <source>diskpart could not be started.</source>
        <translation>A diskpart nem indítható el.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="113"/>
        <source>diskpart ended with code %1: %2</source>
        <translation>A diskpart %1 kóddal fejeződött be: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="58"/>
        <source>%1 can give at most %2 for Morva&apos;s partition (it has %3 free, and Windows keeps some of it), and the live system needs %4 there. Nothing was changed.</source>
        <translation>A(z) %1 legfeljebb %2 helyet adhat a Morva partíciójának (%3 szabad, és ennek egy részét a Windows megtartja), a live rendszernek pedig %4 kell. Semmi sem változott.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="64"/>
        <source>No drive letter is free for Morva&apos;s partition. Nothing was changed.</source>
        <translation>Nincs szabad meghajtóbetűjel a Morva partíciójának. Semmi sem változott.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="84"/>
        <source>Morva&apos;s partition could not be made: diskpart ended, but %1 is no FAT32 drive.</source>
        <translation>A Morva partíciója nem hozható létre: a diskpart befejeződött, de a(z) %1 nem FAT32 meghajtó.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="86"/>
        <source>Morva&apos;s partition could not be made on %1: %2</source>
        <translation>A Morva partíciója nem hozható létre a(z) %1 meghajtón: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="94"/>
        <source>The live system&apos;s files are on Morva&apos;s partition %1 (FAT32, %2), taken from %3. Removing Morva deletes it and gives %3 its room back.</source>
        <translation>A live rendszer fájljai a Morva %1 partícióján vannak (FAT32, %2), amelyet a(z) %3 meghajtóból vett el. A Morva eltávolítása törli, és a(z) %3 visszakapja a helyet.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="125"/>
        <source>Morva&apos;s partition could not be given back to %1: %2</source>
        <translation>A Morva partíciója nem adható vissza a(z) %1 meghajtónak: %2</translation>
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
        <translation>Választás a támogatott disztribúciók listájából</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="16"/>
        <source>Distribution</source>
        <translation>Disztribúció</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="21"/>
        <source>Specify a disk image file to load</source>
        <translation>Betöltendő lemezképfájl megadása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="22"/>
        <source>Diskimage</source>
        <translation>Lemezkép</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="26"/>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Betöltendő kernel és initrd kézi megadása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="27"/>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="40"/>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="44"/>
        <location filename="../../app/lodestrapui.ui" line="54"/>
        <source>Select the target drive to install to</source>
        <translation>Válassza ki a telepítés célmeghajtóját</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="45"/>
        <source>Drive:</source>
        <translation>Cél:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="58"/>
        <location filename="../../app/lodestrapui.ui" line="63"/>
        <source>Select the installation target type</source>
        <translation>Válassza ki a telepítési cél típusát</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="59"/>
        <source>Type:</source>
        <translation>Mód:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="67"/>
        <source>Select the distribution version</source>
        <translation>Válassza ki a disztribúció verzióját</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="85"/>
        <source>Select disk image file</source>
        <translation>Lemezképfájl kiválasztása</translation>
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
        <translation>Válassza ki a lemezkép típusát</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="94"/>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Adjon meg betöltendő hajlékonylemez-/merevlemez-képet vagy CD-lemezkép (ISO) fájlt</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="101"/>
        <location filename="../../app/lodestrapui.ui" line="111"/>
        <source>Specify a kernel file to load</source>
        <translation>Adjon meg betöltendő kernelfájlt</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="106"/>
        <source>Select kernel file</source>
        <translation>Kernelfájl kiválasztása</translation>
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
        <translation>Adjon meg betöltendő initrd-fájlt</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="117"/>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="122"/>
        <source>Select initrd file</source>
        <translation>Initrd-fájl kiválasztása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="132"/>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>A syslinux.cfg vagy isolinux.cfg fájl kiválasztása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="137"/>
        <location filename="../../app/lodestrapui.ui" line="141"/>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Adja meg a kernelnek átadandó paramétereket és beállításokat</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="142"/>
        <source>Options:</source>
        <translation>Opciók:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="148"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Ez a &lt;b&gt;potenciálisan veszélyes&lt;/b&gt; beállítás minden meghajtót megjelenít a „Cél” legördülő listában. Csak akkor kapcsolja be, ha tudja, mit csinál; ezzel a beállítással a telepítés valószínűleg sikertelen lesz, vagy a rendszer indításával kapcsolatos problémákhoz vezethet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="149"/>
        <source>Show All Drives (Use with Care)</source>
        <translation>Minden meghajtó (csak óvatosan)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="153"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Ez a &lt;b&gt;potenciálisan veszélyes&lt;/b&gt; beállítás formázza a kiválasztott meghajtót, és minden rajta lévő adatot töröl. Szabványos USB-kulcs esetén nem szükséges.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="154"/>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Meghajtó formázása (adatvesztés)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="204"/>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. A telepítés kész, újraindítás</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="208"/>
        <source>3. Installing Bootloader</source>
        <translation>3. A rendszertöltő telepítése</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="212"/>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Fájlok kibontása és másolása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="216"/>
        <source>1. Downloading Files</source>
        <translation>1. Fájlok letöltése</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="223"/>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="232"/>
        <source>Reboot Now</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="169"/>
        <source>Stop the installation and put back what it changed</source>
        <translation>A telepítés leállítása és a módosításai visszaállítása</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="170"/>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="227"/>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Vissza az első oldalra, a korábbi választásokkal</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="228"/>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>persistence</name>
    <message>
        <location filename="../../boot/persistence.cpp" line="44"/>
        <source>At least %1 are needed to keep changes; %2 were chosen.</source>
        <translation>A változtatások megőrzéséhez legalább %1 kell; %2 lett választva.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="47"/>
        <source>A FAT32 drive holds no file of %1; at most %2 can be kept for changes.</source>
        <translation>Egy FAT32-es meghajtón nem lehet %1 méretű fájl; legfeljebb %2 tartható fenn a változtatásoknak.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="50"/>
        <source>At most %1 can be kept for changes.</source>
        <translation>Legfeljebb %1 tartható fenn a változtatásoknak.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="52"/>
        <source>%1 for changes do not fit on the drive: only %2 are free there.</source>
        <translation>A változtatásoknak szánt %1 nem fér el a meghajtón: ott csak %2 szabad.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="70"/>
        <source>The image&apos;s live system is not one that Morva can make keep its changes (Debian live, Ubuntu&apos;s casper and Fedora&apos;s dracut are).</source>
        <translation>A képfájl élő rendszere nem olyan, amellyel a Morva meg tudja őriztetni a változtatásokat (a Debian live, az Ubuntu casper és a Fedora dracut ilyen).</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="86"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory, and this PC&apos;s memory is not known.</source>
        <translation>A Debian live csak akkor őrzi meg a változtatásokat egy fájlban a kulcson, ha a rendszere a memóriából fut, és ennek a PC-nek a memóriája nem ismert.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="88"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory: that needs %1 of memory, this PC has %2.</source>
        <translation>A Debian live csak akkor őrzi meg a változtatásokat egy fájlban a kulcson, ha a rendszere a memóriából fut: ehhez %1 memória kell, ennek a PC-nek %2 van.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="102"/>
        <source>The drive has neither a serial number nor a label by which the live system could find its changes.</source>
        <translation>A meghajtónak nincs sem sorozatszáma, sem címkéje, amelyről az élő rendszer megtalálhatná a változtatásait.</translation>
    </message>
</context>
<context>
    <name>resumecheck</name>
    <message>
        <location filename="../../net/resumecheck.cpp" line="49"/>
        <source>the server sent part of the file without saying which part</source>
        <translation>a kiszolgáló a fájl egy részét küldte, anélkül hogy megmondta volna, melyiket</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="50"/>
        <source>the server sent the file from byte %1 on, not from byte %2 as asked</source>
        <translation>a kiszolgáló a(z) %1. bájttól küldte a fájlt, nem a kért %2. bájttól</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="54"/>
        <source>the file changed on the server (its ETag was %1 and is now %2)</source>
        <translation>a fájl megváltozott a kiszolgálón (az ETagje %1 volt, most %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="57"/>
        <source>the file changed on the server (it was dated %1 and is now dated %2)</source>
        <translation>a fájl megváltozott a kiszolgálón (dátuma %1 volt, most %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="60"/>
        <source>the file changed on the server (it had %1 bytes and now has %2)</source>
        <translation>a fájl megváltozott a kiszolgálón (%1 bájtos volt, most %2)</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <location filename="../../app/startup.cpp" line="122"/>
        <source>%1 Uninstaller</source>
        <translation>%1 eltávolítása</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="123"/>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>A(z) %1 jelenleg telepítve van. Eltávolítja a meglévő verziót?</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="445"/>
        <source>Uninstallation Complete</source>
        <translation>Az eltávolítás befejeződött</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="446"/>
        <source>%1 has been uninstalled.</source>
        <translation>A(z) %1 eltávolítása megtörtént.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="118"/>
        <location filename="../../uninstall/uninstaller.cpp" line="171"/>
        <source>the undo script could not be started.</source>
        <translation>a visszavonó parancsfájlt nem sikerült elindítani.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="173"/>
        <source>bcdedit ended with code %1.</source>
        <translation>a bcdedit %1 kóddal fejeződött be.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="198"/>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>A telepítési adatok nem neveznek meg meghajtót. Semmi sem lett eltávolítva.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="204"/>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>A telepítési adatok a(z) %1 meghajtót nevezik meg, amely nem létezik. Semmi sem lett eltávolítva.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="208"/>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>A telepítési adatok a(z) %1 meghajtót nevezik meg, amely nem a(z) %2 rendszermeghajtó. Semmi sem lett eltávolítva.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="309"/>
        <source>%1 was not uninstalled</source>
        <translation>A(z) %1 eltávolítása nem történt meg</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="324"/>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>A(z) %1 nem az a fájl, amelyet ez a telepítés írt (megváltozott, vagy valami más tette oda). Semmi sem lett eltávolítva. Állítsa vissza az eredetit, vagy törölje a fájlt, majd indítsa el újra a(z) %2 programot.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="342"/>
        <location filename="../../uninstall/uninstaller.cpp" line="352"/>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>A rendszerindító menü bejegyzését nem sikerült eltávolítani: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="80"/>
        <source>the Morva entry in %1</source>
        <translation>a Morva-bejegyzés itt: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="124"/>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>A bcdedit nem tudta beolvasni a rendszerindítási konfigurációt (%1 kóddal végződött).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="147"/>
        <source>the folder %1 could not be made again: %2</source>
        <translation>a(z) %1 mappát nem sikerült újra létrehozni: %2</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="177"/>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>a(z) {%1} bejegyzés még mindig a rendszerindító menüben van.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="348"/>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>a Morva bejegyzése a rendszerindító menüben (a visszavonó parancsfájlja, %1, hiányzik)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="377"/>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>a lemezkép mappái (a listájuk, %1, hiányzik)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="378"/>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>a lemezkép fájljai (a listájuk, %1, hiányzik)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="259"/>
        <source>%1 (changed since the installation)</source>
        <translation>%1 (a telepítés óta módosult)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="285"/>
        <source>%1 (not written by the installation)</source>
        <translation>%1 (nem a telepítés írta)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="292"/>
        <source>%1 (it holds a folder the installation did not make)</source>
        <translation>%1 (olyan mappát tartalmaz, amelyet nem a telepítés hozott létre)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="408"/>
        <source>Morva&apos;s partition %1 (no drive has its serial %2 now, so nothing was deleted and %3 keeps its size)</source>
        <translation>a Morva %1 partíciója (most egyetlen meghajtónak sincs %2 sorozatszáma, ezért semmi sem törlődött, és a(z) %3 megtartja a méretét)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="415"/>
        <source>Morva&apos;s partition %1 (diskpart could not delete it and give its room back to %2: %3)</source>
        <translation>a Morva %1 partíciója (a diskpart nem tudta törölni és a helyét visszaadni a(z) %2 meghajtónak: %3)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="440"/>
        <source> and %1 more</source>
        <translation> és még %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="441"/>
        <source>%1 was not completely uninstalled</source>
        <translation>A(z) %1 eltávolítása nem teljes</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="442"/>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Az eltávolítás nem tudott mindent törölni. Még megvan: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be">
<context>
    <name>lodestrap</name>
    <message>
        <location filename="../../app/drivelist.cpp" line="41"/>
        <location filename="../../app/lodestrap.cpp" line="33"/>
        <source>Hard Disk</source>
        <translation>Дыск</translation>
    </message>
    <message>
        <location filename="../../app/drivelist.cpp" line="43"/>
        <location filename="../../app/drivenote.cpp" line="15"/>
        <location filename="../../app/lodestrap.cpp" line="34"/>
        <location filename="../../app/lodestrap.cpp" line="43"/>
        <location filename="../../app/persistencechoice.cpp" line="53"/>
        <location filename="../../app/validation.cpp" line="18"/>
        <source>USB Drive</source>
        <translation>USB-дыск</translation>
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
        <translation>Адкрыць файл вобраза дыска</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="110"/>
        <source>Open Kernel File</source>
        <translation>Адкрыць файл ядра</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="116"/>
        <source>Open Initrd File</source>
        <translation>Адкрыць файл initrd</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="122"/>
        <source>Open Bootloader Config File</source>
        <translation>Адкрыць файл канфігурацыі загрузчыка</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="25"/>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Вітаем у &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt; — усталёўшчыку загрузных Live-сістэм Morva. Парадак працы:&lt;ol&gt;&lt;li&gt;Выберыце дыстрыбутыў і версію для спампоўвання ў спісе вышэй або ўкажыце файлы для загрузкі ўручную ніжэй.&lt;/li&gt;&lt;li&gt;Выберыце тып усталёўкі і націсніце «OK», каб пачаць усталёўку.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="41"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; BLAG Linux And GNU — свабодны дыстрыбутыў на аснове Fedora, працоўны стол якога складаецца толькі са свабодных праграм.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Гэты вобраз прызначаны толькі для ўсталёўкі; як Live-сістэма ён не запускаецца.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="48"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; dyne:bolic — Live-сістэма для мастакоў і актывістаў з праграмамі для працы з гукам, відэа і струменевым вяшчаннем, якая запускаецца проста з назапашвальніка.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="54"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; gNewSense — свабодны дыстрыбутыў на аснове Debian і Ubuntu, з якога выдалены ўсе несвабодныя кампаненты.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Гэта Live CD з распаўсюджанымі ўтылітамі; з яго таксама можна ўсталяваць сістэму на жорсткі дыск.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="61"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; GNUstep Live — Live-сістэма, якая паказвае працоўны стол GNUstep і яго сродкі распрацоўкі.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="66"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; Musix GNU+Linux — Live-сістэма для музыкаў з праграмамі для запісу, рэдагавання і складання музыкі.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Для выпуску 1.0R4 на DVD патрэбны USB-дыск аб&apos;ёмам не менш за 2 ГБ.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="73"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; UTUTO — свабодны дыстрыбутыў з Аргенціны, які збіраецца з зыходнага кода асобна для кожнага сямейства працэсараў.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Патрэбны USB-дыск аб&apos;ёмам не менш за 2 ГБ.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="190"/>
        <location filename="../../catalog/downloadtable.cpp" line="199"/>
        <source>Morva has no download for %1 %2.</source>
        <translation>У Morva няма адраса для спампоўвання %1 %2.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="80"/>
        <location filename="../../catalog/downloadtable.cpp" line="103"/>
        <location filename="../../catalog/downloadtable.cpp" line="131"/>
        <location filename="../../catalog/downloadtable.cpp" line="207"/>
        <location filename="../../image/onepass.cpp" line="119"/>
        <location filename="../../run/writtencheck.cpp" line="106"/>
        <source>No temporary file could be made in %1.</source>
        <translation>Не ўдалося стварыць часовы файл у %1.</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="35"/>
        <source>Installation failed</source>
        <translation>Памылка ўсталёўкі</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="36"/>
        <source>%1 failed: %2</source>
        <translation>Збой на этапе «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="120"/>
        <source>Preparing the drive</source>
        <translation>Падрыхтоўка назапашвальніка</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="117"/>
        <source>Copying the boot files</source>
        <translation>Капіраванне файлаў загрузкі</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="150"/>
        <source>Making Morva&apos;s partition</source>
        <translation>Стварэнне раздзела Morva</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="156"/>
        <source>Extracting and copying files</source>
        <translation>Выманне і капіраванне файлаў</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="158"/>
        <source>Downloading and installing %1</source>
        <translation>Спампоўванне і ўсталёўка %1</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="252"/>
        <source>Checking the written files</source>
        <translation>Праверка запісаных файлаў</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="20"/>
        <source>Insert a USB flash drive</source>
        <translation>Устаўце USB-назапашвальнік</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="21"/>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-назапашвальнікі не знойдзены. Калі USB-дыск ужо ўстаўлены, паспрабуйце перафарматаваць яго ў FAT32.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>Select a distro</source>
        <translation>Выберыце дыстрыбутыў</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>You must select a distribution to load.</source>
        <translation>Трэба выбраць дыстрыбутыў для загрузкі.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>Select a disk image file</source>
        <translation>Выберыце файл вобраза дыска</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>You must select a disk image file to load.</source>
        <translation>Трэба выбраць файл вобраза дыска для загрузкі.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="36"/>
        <source>Select a kernel and/or initrd file</source>
        <translation>Выберыце файл ядра і/або initrd</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="37"/>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Трэба выбраць файл ядра і/або initrd для загрузкі.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="44"/>
        <source>Diskimage file not found</source>
        <translation>Файл вобраза дыска не знойдзены</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="47"/>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Указаны файл вобраза дыска %1 не існуе.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="46"/>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Указаны файл вобраза дыска %1 — гэта тэчка, а не файл.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="52"/>
        <source>Kernel file not found</source>
        <translation>Файл ядра не знойдзены</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="55"/>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Указаны файл ядра %1 не існуе.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="54"/>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Указаны файл ядра %1 — гэта тэчка, а не файл.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="61"/>
        <source>Initrd file not found</source>
        <translation>Файл initrd не знойдзены</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="64"/>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Указаны файл initrd %1 не існуе.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="63"/>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Указаны файл initrd %1 — гэта тэчка, а не файл.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="348"/>
        <source>No address was given for the download.</source>
        <translation>Не ўказаны адрас для спампоўвання.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="353"/>
        <source>The download of %1 failed: %2</source>
        <translation>Не ўдалося спампаваць %1: %2</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="357"/>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>не ўдалося выдаліць ужо наяўны файл %1.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="24"/>
        <location filename="../../net/download.cpp" line="361"/>
        <source>the network library could not be started.</source>
        <translation>не ўдалося запусціць сеткавую бібліятэку.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="388"/>
        <source>Downloading files, plese wait...</source>
        <translation>Спампоўванне файлаў, пачакайце...</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="391"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="394"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="400"/>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 не з&apos;яўляецца адрасам HTTP, HTTPS або FTP.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="404"/>
        <source>%1 names no server.</source>
        <translation>у адрасе %1 не ўказаны сервер.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="372"/>
        <source>no temporary file could be made in %1.</source>
        <translation>не ўдалося стварыць часовы файл у %1.</translation>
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
        <translation>не ўдалося запісаць %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="438"/>
        <source>the server sent it on more than %1 times.</source>
        <translation>колькасць перанакіраванняў перавысіла %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="453"/>
        <source>The server&apos;s answer did not continue the download (%1); the download starts again from the beginning.</source>
        <translation>Адказ сервера не працягнуў спампоўванне (%1); спампоўванне пачынаецца зноў з пачатку.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="458"/>
        <source>the server&apos;s answer to a resumed request did not continue the file: %1.</source>
        <translation>адказ сервера на адноўлены запыт не працягнуў файл: %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="498"/>
        <source>the server answered %1 without naming a new address.</source>
        <translation>сервер адказаў кодам %1, але не ўказаў новы адрас.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="500"/>
        <source>the server answered %1.</source>
        <translation>сервер адказаў кодам %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="502"/>
        <location filename="../../net/download.cpp" line="529"/>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>злучэнне перарвалася, атрымана байтаў: %1 з %2.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="510"/>
        <source>the server %1 could not be found.</source>
        <translation>сервер %1 не знойдзены.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="513"/>
        <source>could not connect to host.</source>
        <translation>не ўдалося падлучыцца да сервера.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="522"/>
        <source>nothing arrived for %1 seconds.</source>
        <translation>даныя не паступалі на працягу %1 с.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="530"/>
        <source>the connection broke off after %1 bytes.</source>
        <translation>злучэнне перарвалася, атрымана байтаў: %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="533"/>
        <source>the server refused the login.</source>
        <translation>сервер адмовіў ва ўваходзе.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="541"/>
        <source>the server has no such file.</source>
        <translation>на серверы няма такога файла.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="544"/>
        <source>the server refused access to the file.</source>
        <translation>сервер забараніў доступ да файла.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="547"/>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>не ўдалося праверыць сертыфікат сервера.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="550"/>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>не ўдалося прачытаць давераныя сертыфікаты, таму сертыфікат сервера не ўдалося праверыць.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="554"/>
        <source>no secure connection could be made.</source>
        <translation>не ўдалося ўстанавіць абароненае злучэнне.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="208"/>
        <location filename="../../image/onepass.cpp" line="83"/>
        <source>The archive tool could not be written to %1.</source>
        <translation>Не ўдалося запісаць архіватар у %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="209"/>
        <location filename="../../image/onepass.cpp" line="84"/>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Шлях %1 змяшчае двукоссе, а ў шляхах Windows яно недапушчальнае.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="230"/>
        <location filename="../../image/onepass.cpp" line="277"/>
        <source>The archive tool could not be started: %1</source>
        <translation>Не ўдалося запусціць архіватар: %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="232"/>
        <location filename="../../image/diskimage.cpp" line="647"/>
        <source>The archive tool reported error %1.</source>
        <translation>Архіватар паведаміў пра памылку %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="292"/>
        <location filename="../../image/onepass.cpp" line="150"/>
        <source>Extracting files, please wait...</source>
        <translation>Выманне файлаў, пачакайце...</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="293"/>
        <location filename="../../image/onepass.cpp" line="151"/>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архіў:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="294"/>
        <location filename="../../image/onepass.cpp" line="152"/>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="295"/>
        <location filename="../../image/onepass.cpp" line="153"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="296"/>
        <location filename="../../image/onepass.cpp" line="154"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Вынята файлаў:&lt;/b&gt; 0 з %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="300"/>
        <location filename="../../image/onepass.cpp" line="190"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="301"/>
        <location filename="../../image/onepass.cpp" line="193"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="302"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Вынята файлаў:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="84"/>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Для вобраза %1 не выбраны мэтавы назапашвальнік.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="125"/>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Не ўдалося прачытаць вобраз %1: гэта не вобраз CD, або ён пашкоджаны.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="649"/>
        <source>The image %1 may be damaged: %2</source>
        <translation>Вобраз %1, магчыма, пашкоджаны: %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="734"/>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Гэтыя шляхі з вобраза выйшлі б за межы назапашвальніка або змянілі б каманду архіватара, таму яны прапушчаны: %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="21"/>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Пасля перазагрузкі выберыце для загрузкі пункт меню Morva.%1
Перазагрузіць зараз?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="68"/>
        <source>(Failed)</source>
        <translation>(Збой)</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="90"/>
        <location filename="../../boot/usbboot.cpp" line="20"/>
        <location filename="../../run/installrun.cpp" line="245"/>
        <source>Installing the boot loader</source>
        <translation>Усталёўка загрузчыка</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="8"/>
        <source>%1 exists, overwrite?</source>
        <translation>%1 ужо існуе. Перазапісаць?</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="9"/>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 ужо існуе. Націсніце «Yes to All», каб перазапісаць яго і больш не атрымліваць гэтага пытання, «Yes», каб вырашаць асобна для кожнага файла, або «No», каб захаваць наяўную версію. Калі сумняваецеся, націсніце «Yes to All».</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="38"/>
        <source>The program carries no resource named %1.</source>
        <translation>У праграме няма рэсурсу з назвай %1.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="43"/>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Не ўдалося запусціць усталёўшчык SYSLINUX: %1</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="45"/>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Усталёўшчыку SYSLINUX не ўдалося зрабіць %1 загрузным (код завяршэння %2).</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="106"/>
        <source>%1 could not be copied to %2.</source>
        <translation>Не ўдалося скапіраваць %1 у %2.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="142"/>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Не ўдалося запісаць у рэестр звесткі для выдалення праграмы.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="164"/>
        <location filename="../../boot/harddisk.cpp" line="185"/>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Не ўдалося стварыць рэзервовую копію %1 у %2; файл пакінуты без змен.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="256"/>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Не ўдалося стварыць пункт меню загрузкі Windows: bcdedit не паведаміў пра новы запіс.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="214"/>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Не ўдалося запісаць сцэнарыі наладкі загрузкі ў %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="286"/>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Не ўдалося наладзіць пункт меню загрузкі Windows: %1</translation>
    </message>
    <message>
        <location filename="../../app/windowclose.cpp" line="40"/>
        <source>Stop the installation?</source>
        <translation>Спыніць усталёўку?</translation>
    </message>
    <message>
        <location filename="../../boot/externalapp.cpp" line="58"/>
        <location filename="../../boot/harddisk.cpp" line="252"/>
        <location filename="../../boot/livepartition.cpp" line="105"/>
        <location filename="../../boot/livepartitionrun.cpp" line="66"/>
        <location filename="../../boot/livepartitionrun.cpp" line="81"/>
        <location filename="../../image/diskimage.cpp" line="90"/>
        <source>The installation was stopped.</source>
        <translation>Усталёўка спынена.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskbcd.cpp" line="39"/>
        <location filename="../../boot/persistencerun.cpp" line="139"/>
        <location filename="../../boot/resources.cpp" line="45"/>
        <location filename="../../boot/usbboot.cpp" line="65"/>
        <location filename="../../net/download.cpp" line="410"/>
        <source>%1 could not be written: %2</source>
        <translation>Не ўдалося запісаць %1: %2</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="50"/>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>Не ўдалося запісаць %1: на назапашвальніку няма файла поўнага памеру (байтаў: %2).</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="67"/>
        <source>%1 is not on the drive after it was written.</source>
        <translation>Пасля запісу %1 няма на назапашвальніку.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="424"/>
        <source>the installation was stopped.</source>
        <translation>усталёўка спынена.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="425"/>
        <source>the transfer did not reach its end.</source>
        <translation>перадача не завяршылася.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="429"/>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>памер загалоўкаў адказу сервера перавысіў %1 байтаў.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="504"/>
        <location filename="../../net/download.cpp" line="557"/>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>не ўдалося запісаць %1 (назапашвальнік запоўнены?).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="518"/>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>за %2 с паступіла менш за %1 байтаў.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="538"/>
        <source>the server refused access to the file (%1).</source>
        <translation>сервер забараніў доступ да файла (%1).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="566"/>
        <source>the file could not be moved to %1: %2</source>
        <translation>не ўдалося перамясціць файл у %1: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="48"/>
        <source>These could not be removed again: %1</source>
        <translation>Не ўдалося выдаліць запісанае: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="232"/>
        <location filename="../../catalog/downloadtable.cpp" line="178"/>
        <location filename="../../run/installrun.cpp" line="63"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Не ўдалося скапіраваць %1 у %2: %3</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="69"/>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>Пасля капіравання на назапашвальніку няма %1 поўнага памеру (байтаў: %2).</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="214"/>
        <location filename="../../boot/livepartitionrun.cpp" line="42"/>
        <location filename="../../boot/livepartitionrun.cpp" line="90"/>
        <location filename="../../boot/persistencerun.cpp" line="99"/>
        <location filename="../../run/installrun.cpp" line="85"/>
        <location filename="../../run/installrun.cpp" line="92"/>
        <source>The folder %1 could not be created: %2</source>
        <translation>Не ўдалося стварыць папку %1: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="237"/>
        <source>%1 is missing on the drive.</source>
        <translation>На назапашвальніку няма %1.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="46"/>
        <location filename="../../image/diskimage.cpp" line="74"/>
        <source> and %1 more</source>
        <translation> і яшчэ %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="48"/>
        <source>%1 entries of the image were left out: %2</source>
        <translation>Прапушчаны элементы вобраза (%1): %2</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="104"/>
        <location filename="../../boot/harddisk.cpp" line="128"/>
        <location filename="../../boot/harddisk.cpp" line="218"/>
        <location filename="../../boot/harddiskuefi.cpp" line="241"/>
        <location filename="../../boot/resources.cpp" line="93"/>
        <source>%1 could not be replaced.</source>
        <translation>Не ўдалося замяніць %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="34"/>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 — не той файл, які запісала папярэдняя ўсталёўка (ён быў зменены). Спачатку выдаліце папярэднюю ўсталёўку.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="133"/>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Не ўдалося стварыць рэзервовую копію %1 у %2; нічога не зменена.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="138"/>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>У вобразе %1 не знойдзена ядро Linux.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="140"/>
        <source>No initrd was found in the image %1.</source>
        <translation>У вобразе %1 не знойдзены initrd.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="141"/>
        <location filename="../../image/diskimage.cpp" line="149"/>
        <location filename="../../image/diskimage.cpp" line="161"/>
        <source>Nothing was copied to %1.</source>
        <translation>На назапашвальнік %1 нічога не скапіравана.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="143"/>
        <source>The image may be damaged: %1</source>
        <translation>Вобраз, магчыма, пашкоджаны: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="195"/>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (імя, якое выйшла б за межы назапашвальніка або недапушчальнае ў Windows)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="219"/>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (шлях, даўжэйшы, чым дазваляе Windows)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="235"/>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (імя, якое нельга перадаць архіватару)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="241"/>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (тут знаходзіцца ўласны файл Windows або Morva)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="278"/>
        <source>%1 (in %2, a folder Windows takes for %3, which the image also holds)</source>
        <translation>%1 (у %2, папцы, якую Windows прымае за %3, якая таксама ёсць у вобразе)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="358"/>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (на назапашвальніку ёсць папка з такім імем)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="603"/>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (архіватар паказвае гэта імя змененым, таму файл нельга выняць)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="640"/>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>Пасля вымання на %2 няма файлаў вобраза (%1): %3.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="645"/>
        <source>The archive tool reported: %1</source>
        <translation>Архіватар паведаміў: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="703"/>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Не ўдалося скапіраваць ядро Linux %1 з вобраза ў %2.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="705"/>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Не ўдалося скапіраваць initrd %1 з вобраза ў %2.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="224"/>
        <source>%1 (while writing %2)</source>
        <translation>%1 (падчас запісу %2)</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="280"/>
        <source>The drive %1 is no longer there.</source>
        <translation>Назапашвальнік %1 больш недаступны.</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="115"/>
        <source>Morva is already running.</source>
        <translation>Morva ўжо працуе.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="23"/>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>«Перазапуск» адзін раз запускае сістэму Morva; наступны запуск — ізноў Windows. У загрузачным меню прашыўкі застаецца пункт «Morva», пакуль Morva не выдалена.
Перазапусціць зараз?</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="290"/>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Не ўдалося наладзіць пункт меню загрузкі Windows: bcdedit завяршыўся з кодам %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="301"/>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Не ўдалося задаць правы доступу %1 так, каб змяняць яго маглі толькі адміністратары: %2</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="23"/>
        <source>BitLocker protects %1</source>
        <translation>BitLocker абараняе %1</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="24"/>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker абараняе %1. Запуск сістэмы Morva змяняе тое, з чаго стартуе ПК, таму наступны запуск Windows можа запытаць ключ аднаўлення BitLocker. Трымайце яго пад рукой (ён у вашым уліковым запісе Microsoft або там, дзе вы яго захавалі). Morva прыпыняе абарону на адзін перазапуск.
Працягнуць?</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="54"/>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker абараняе %1, і ўсталяванне не пацверджана; нічога не зменена.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="73"/>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>Абарона BitLocker для %1 прыпынена да наступнага перазапуску.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="75"/>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Абарону BitLocker для %1 не ўдалося прыпыніць (%2): наступны запуск Windows можа запытаць ключ аднаўлення.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="77"/>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde завяршыўся з кодам %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="91"/>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Сістэмнаму раздзелу EFI не ўдалося даць літару дыска: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="103"/>
        <source>The EFI System Partition (%1) has no free folder name for Morva&apos;s files.</source>
        <translation>На сістэмным раздзеле EFI (%1) няма вольнай назвы папкі для файлаў Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="171"/>
        <source>%1 (its kernel is not signed with a key that the boot chain trusts, which Secure Boot needs)</source>
        <translation>%1 (яго ядро не падпісана ключом, якому давярае ланцужок загрузкі, а гэтага патрабуе Secure Boot)</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="199"/>
        <source>The EFI System Partition (%1) has %2 free (%3 bytes), and Morva needs %4 (%5 bytes) there for its boot files and the kernels. Nothing was changed.</source>
        <translation>Сістэмны раздзел EFI (%1) мае %2 вольнага месца (%3 байтаў), а Morva патрэбна там %4 (%5 байтаў) для загрузачных файлаў і ядраў. Нічога не зменена.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="12"/>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і ядро %1 не падпісана, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="18"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but with no key that the image&apos;s own shim trusts, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і ядро %1 падпісана «%2», але ніводным ключом, якому давярае ўласны shim вобраза, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="22"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і ядро %1 падпісана «%2», але не ключом Debian, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="28"/>
        <source>Secure Boot is on, and the kernel %1 carries a signature that does not match its bytes (it was changed after signing), so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і подпіс ядра %1 не супадае з яго байтамі (яго змянілі пасля подпісу), таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="35"/>
        <source>Secure Boot is on, and the kernel %1 is on the shim&apos;s list of revoked files, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і ядро %1 ёсць у спісе адкліканых файлаў shim, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="47"/>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system that carries its own signed boot chain (EFI\BOOT\BOOTX64.EFI with grubx64.efi beside it) or whose kernel is signed with Debian&apos;s key.</source>
        <translation>Нічога не зменена. Выключыце Secure Boot у наладах прашыўкі ПК, або выберыце мэту USB-дыск, або выберыце сістэму з уласным падпісаным ланцужком загрузкі (EFI\BOOT\BOOTX64.EFI з grubx64.efi побач) ці з ядром, падпісаным ключом Debian.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="60"/>
        <source>it has no grubx64.efi beside EFI\BOOT\BOOTX64.EFI</source>
        <translation>побач з EFI\BOOT\BOOTX64.EFI няма grubx64.efi</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="63"/>
        <source>its EFI\BOOT\BOOTX64.EFI is no shim (it names no vendor certificate)</source>
        <translation>яго EFI\BOOT\BOOTX64.EFI не з&apos;яўляецца shim (у ім не названы сертыфікат пастаўшчыка)</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="67"/>
        <source>its grubx64.efi is not signed with a key its shim trusts</source>
        <translation>яго grubx64.efi не падпісаны ключом, якому давярае яго shim</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="70"/>
        <source>its GRUB would not read Morva&apos;s menu from Morva&apos;s folder on the EFI System Partition</source>
        <translation>яго GRUB не прачытаў бы меню Morva з папкі Morva на сістэмным раздзеле EFI</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="73"/>
        <source>The image&apos;s own UEFI boot chain was not used (%1); Debian&apos;s signed shim and GRUB start it instead.</source>
        <translation>Уласны ланцужок загрузкі UEFI вобраза не выкарыстаны (%1); замест яго яго запускаюць падпісаныя shim і GRUB з Debian.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation type="vanished">Secure Boot уключаны, і ядро %1 падпісана, але не ключом Debian, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="41"/>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і %1 не з&apos;яўляецца ядром, якое можа запусціць UEFI, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation type="vanished">Нічога не зменена. Выключыце Secure Boot у наладах прашыўкі ПК, або выкарыстайце мэту «USB-назапашвальнік», або выберыце сістэму, ядро якой падпісана ключом Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation type="vanished">%1 (яго ядро не падпісана ключом Debian, чаго патрабуе Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation type="vanished">Сістэмны раздзел EFI (%1) мае %2 вольнага месца, а Morva патрэбна там %3 для загрузачных файлаў і ядраў. Нічога не зменена.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="265"/>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Не ўдалося стварыць загрузачны пункт прашыўкі: bcdedit не назваў новага пункта (%1).</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="287"/>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Не ўдалося наладзіць загрузачны пункт прашыўкі: %1 %2</translation>
    </message>
    <message>
        <location filename="../../boot/ntfsnote.cpp" line="16"/>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Файлы знаходзяцца на %1, дыску NTFS: каб знайсці іх там, live-сістэма павінна ўмець чытаць NTFS. Не кожная гэта ўмее (live-сістэмы Debian 12 не ўмеюць); што вядома, пералічана ў README.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="29"/>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (яго не ўдалося адсунуць убок для замены, таму ён застаўся)</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="55"/>
        <source>it is not JSON (line %1: %2).</source>
        <translation>гэта не JSON (радок %1: %2).</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="76"/>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 ёсць двойчы.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="94"/>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) ёсць двойчы.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="79"/>
        <source>the answer is larger than %1 bytes.</source>
        <translation>адказ большы за %1 байтаў.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="35"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="38"/>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="82"/>
        <source>it cannot be read: %1</source>
        <translation>яго нельга прачытаць: %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="88"/>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Каталог %1 нельга выкарыстаць: %2
Morva паказвае замест яго свой каталог.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="180"/>
        <source>the catalog from %1 is broken: %2</source>
        <translation>каталог з %1 пашкоджаны: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="182"/>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>каталог не ўдалося атрымаць з %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="190"/>
        <source>the catalog from %1 (of %2) is not newer than the one in use (of %3).</source>
        <translation>каталог з %1 (ад %2) не навейшы за той, што выкарыстоўваецца (ад %3).</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="98"/>
        <source>the catalog</source>
        <translation>каталог</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="107"/>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Спіс кантрольных сум не ўдалося атрымаць. %1</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="118"/>
        <source>The checksum list %1 does not list %2; it names %3.</source>
        <translation>У спісе кантрольных сум %1 няма %2; у ім названы %3.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="123"/>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>Спіс кантрольных сум %1 не мае SHA-256 для %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="137"/>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Спампаванае %1 не праверана: каталог не дае для яго кантрольнай сумы.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="150"/>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Спампаванае %1 — не апублікаваны вобраз: яго SHA-256 — %2, а %3 дае %4. Файл выдалены.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="202"/>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Спампаванае %1 %2 не праверана: каталог не дае для яго кантрольнай сумы.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="13"/>
        <source>The catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="18"/>
        <source>an object</source>
        <translation>аб&apos;ектам</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="20"/>
        <source>a list</source>
        <translation>спісам</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="22"/>
        <source>a text</source>
        <translation>тэкстам</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="24"/>
        <source>a whole number</source>
        <translation>цэлым лікам</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="26"/>
        <source>a number</source>
        <translation>лікам</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="28"/>
        <source>true or false</source>
        <translation>true або false</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="75"/>
        <source>%1 must be %2.</source>
        <translation>%1 павінна быць: %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="83"/>
        <source>%1 must be one of %2.</source>
        <translation>%1 павінна быць адным з: %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="90"/>
        <location filename="../../catalog/jsonschema.cpp" line="113"/>
        <source>%1 must not be empty.</source>
        <translation>%1 не павінна быць пустым.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="91"/>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 павінна мець не менш за %2 знакаў.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="95"/>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 павінна мець не больш за %2 знакаў.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="101"/>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 не мае чаканай формы: &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="106"/>
        <source>%1 must be at least %2.</source>
        <translation>%1 павінна быць не менш за %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="114"/>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 павінна мець не менш за %2 запісаў.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="134"/>
        <source>%1 is missing.</source>
        <translation>%1 адсутнічае.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="149"/>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 — поле, якога каталог не ведае.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="102"/>
        <source>Reading the list of files of %1...</source>
        <translation>Чытаецца спіс файлаў %1...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="222"/>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (назва з кіруючым знакам або байтамі, якія не з&apos;яўляюцца тэкстам; архіватару яе нельга перадаць)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="225"/>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (назва са знакам, які Windows не дазваляе, або з кропкай ці прабелам у канцы, якія Windows змяняе)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="228"/>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (назва, якую Windows пакідае для прылады)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="230"/>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (назва ў форме, якую Windows дае іншаму файлу як кароткую назву)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="243"/>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva запісвае туды свой уласны файл)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="255"/>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (назва з адваротнай касой рысай, якую Windows прымае за папку)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="306"/>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (архіватар паказвае іншую назву вобраза гэтак жа)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="314"/>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows прымае яго за %2, які таксама ёсць у вобразе)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="400"/>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (туды быў захаваны файл, пакуль Morva працавала; ён застаўся)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="496"/>
        <source>Checking the files written to %1...</source>
        <translation>Правяраюцца файлы, запісаныя на %1...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="567"/>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (архіватар запісаў яго пад назвай, якой няма ў спісе вобраза; ён выдалены)</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="20"/>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Спампаваны файл %1 не ўдалося прачытаць: %2</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="23"/>
        <source>Checking the download…</source>
        <translation>Праверка спампаванага…</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="24"/>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Файл:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="65"/>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Спампаваны файл %1 не ўдалося прачытаць да канца.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="417"/>
        <location filename="../../net/download.cpp" line="482"/>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Сервер не працягвае спампоўванні; спампоўванне пачынаецца зноў з пачатку.</translation>
    </message>
    <message>
        <location filename="../../run/drivechecks.cpp" line="28"/>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Файлам патрэбна %1 на %2, але там вольна толькі %3. Вызваліце месца на дыску або выберыце іншы.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="53"/>
        <source>Choose a USB drive</source>
        <translation>Выберыце USB-дыск</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="54"/>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 — дыск, з якога запускаецца Windows; выберыце USB-дыск.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="58"/>
        <source>Not a USB drive</source>
        <translation>Гэта не USB-дыск</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="59"/>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 — стацыянарны дыск, а не USB-дыск. Morva скапіюе на яго файлы і запіша на яго загрузачны код SYSLINUX. Усё роўна выкарыстаць яго?</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="76"/>
        <source>Drive format not supported</source>
        <translation>Фармат дыска не падтрымліваецца</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="77"/>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 адфарматаваны ў %2. Адфарматуйце яго ў FAT32 і паспрабуйце зноў.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="85"/>
        <location filename="../../app/targetcheck.cpp" line="110"/>
        <location filename="../../app/targetcheck.cpp" line="118"/>
        <source>Not enough space</source>
        <translation>Недастаткова месца</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="102"/>
        <source>File too large for FAT32</source>
        <translation>Файл завялікі для FAT32</translation>
    </message>
    <message>
        <location filename="../../run/keptaside.cpp" line="107"/>
        <source>%1 (kept as %2)</source>
        <translation>%1 (захаваны як %2)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="47"/>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>запісаны пункт прашыўкі %1 не з&apos;яўляецца ідэнтыфікатарам, які дае bcdedit.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="54"/>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware завяршыўся з кодам %1.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="83"/>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 не дзейнічае (bcdedit завяршыўся з кодам %2).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="129"/>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>сістэмнаму раздзелу EFI не ўдалося даць літару дыска: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="133"/>
        <source>files in %1 could not be removed.</source>
        <translation>файлы ў %1 не ўдалося выдаліць.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="22"/>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 у фармаце %2: шмат якіх ПК з UEFI не могуць загрузіцца з яго.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="23"/>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>ПК з BIOS загружаюцца з дыска як ёсць. Адфарматаваны ў FAT32, ён загружаецца і на ПК з UEFI, калі ў вобразе ёсць загрузчык UEFI.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="36"/>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Пасля перазагрузкі выберыце USB-дыск у загрузачным меню ПК. %1
Перазагрузіць зараз?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="70"/>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>Усталяванне не завершана.
Збой на кроку «%1»: %2
Націсніце «Назад», каб выбраць нанова, або «Выхад», каб закрыць Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="45"/>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Дыск загружаецца на ПК з BIOS і з UEFI.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="47"/>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Дыск загружаецца на ПК з BIOS, а на ПК з UEFI — толькі калі прашыўка чытае яго файлавую сістэму: шмат якія чытаюць толькі FAT32.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="53"/>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Дыск загружаецца толькі на ПК з BIOS: у вобразе няма загрузчыка UEFI, таму ПК, які загружаецца толькі праз UEFI, з яго не загрузіцца.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="116"/>
        <location filename="../../app/validation.cpp" line="25"/>
        <source>== Select Distribution ==</source>
        <translation>== Дыстрыбутыў ==</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="115"/>
        <source>== Select Version ==</source>
        <translation>== Версія ==</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="39"/>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 трэба каля %2 на %3 (%4 вобраза і тое, што дадаюць кластары дыска па %5), але там вольна толькі %6. Вызваліце месца на дыску або выберыце іншы.</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="48"/>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Для спампоўвання %1 трэба %2 у часовай папцы %3, але там вольна толькі %4. Вызваліце там месца і паспрабуйце зноў.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="172"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Вынята:&lt;/b&gt; %1 з %2 файлаў — %3</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="34"/>
        <location filename="../../net/checksum.cpp" line="52"/>
        <location filename="../../run/writtencheck.cpp" line="126"/>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Праверана:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/progresspage.cpp" line="97"/>
        <location filename="../../app/progresspage.cpp" line="110"/>
        <location filename="../../net/download.cpp" line="395"/>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Спампавана:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="484"/>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>Злучэнне абарвалася пасля %1; спампоўванне працягваецца з гэтага месца (спроба %2 з %3).</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="12"/>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="38"/>
        <source>about %1 s left</source>
        <translation>засталося каля %1 с</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="42"/>
        <source>about %1 min left</source>
        <translation>засталося каля %1 хв</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="43"/>
        <source>about %1 h %2 min left</source>
        <translation>засталося каля %1 г %2 хв</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="49"/>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="23"/>
        <source>Keep changes on the drive</source>
        <translation>Захоўваць змены на дыску</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="29"/>
        <source>Room kept on the drive for the live system&apos;s changes</source>
        <translation>Месца на дыску для змен live-сістэмы</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="68"/>
        <source>Choose a USB drive first.</source>
        <translation>Спачатку выберыце USB-дыск.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="70"/>
        <source>The drive has %1 free; at least %2 are needed to keep changes.</source>
        <translation>На дыску вольна %1; каб захоўваць змены, трэба не менш за %2.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="76"/>
        <source>Choose a CD image first: whether its live system can keep changes is read from it.</source>
        <translation>Спачатку выберыце вобраз CD: з яго чытаецца, ці можа яго live-сістэма захоўваць змены.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="105"/>
        <source>The live system keeps the files, programs and settings of one start for the next, in a file of the chosen size on the drive.</source>
        <translation>Live-сістэма захоўвае файлы, праграмы і налады ад аднаго запуску да наступнага ў файле выбранага памеру на дыску.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="107"/>
        <source>The live system keeps the files, programs and settings of one start for the next. Whether the chosen version&apos;s live system can is known once it is downloaded; the final page says so.</source>
        <translation>Live-сістэма захоўвае файлы, праграмы і налады ад аднаго запуску да наступнага. Ці можа гэта live-сістэма выбранай версіі, стане вядома пасля спампоўвання; пра гэта скажа апошняя старонка.</translation>
    </message>
    <message>
        <location filename="../../boot/ext4image.cpp" line="331"/>
        <source>No file system of %1 bytes can be made.</source>
        <translation>Нельга стварыць файлавую сістэму памерам %1 байтаў.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="77"/>
        <source>No room was kept for changes: %1</source>
        <translation>Месца для змен не выдзелена: %1</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="84"/>
        <source>No room was kept for changes: %1 is a folder.</source>
        <translation>Месца для змен не выдзелена: %1 — гэта папка.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="104"/>
        <source>Making %1 for the live system&apos;s changes</source>
        <translation>Стварэнне %1 для змен live-сістэмы</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="109"/>
        <source>%1 for the live system&apos;s changes could not be written: %2</source>
        <translation>Не ўдалося запісаць %1 для змен live-сістэмы: %2</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="146"/>
        <source>The live system keeps its changes in the existing %1 (%2), as before.</source>
        <translation>Live-сістэма, як і раней, захоўвае змены ў існуючым %1 (%2).</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="147"/>
        <source>%2 on the drive were kept for the live system&apos;s changes, in %1.</source>
        <translation>На дыску выдзелена %2 для змен live-сістэмы, у %1.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="150"/>
        <source>The live system is copied into memory at each start, so the drive can keep the changes.</source>
        <translation>Live-сістэма пры кожным запуску капіюецца ў памяць, каб дыск мог захоўваць змены.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="24"/>
        <source>The checksum list %1 names no file like %2.</source>
        <translation>У спісе кантрольных сум %1 няма файла накшталт %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="26"/>
        <source>The checksum list %1 names several files like %2 (%3), so which one is meant is not clear.</source>
        <translation>У спісе кантрольных сум %1 ёсць некалькі файлаў накшталт %2 (%3), таму незразумела, які маецца на ўвазе.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="291"/>
        <location filename="../../image/bootentries.cpp" line="293"/>
        <location filename="../../image/syslinuxmenu.cpp" line="98"/>
        <source>The boot menu file %1 of the image is too large to read; the entries from it on were left out.</source>
        <translation>Файл меню загрузкі %1 вобраза занадта вялікі для чытання; пункты пачынаючы з яго прапушчаны.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="377"/>
        <source>%1 (it boots a kernel that is not on the CD)</source>
        <translation>%1 (загружае ядро, якога няма на CD)</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="379"/>
        <source>%1 (its initrd is not on the CD)</source>
        <translation>%1 (яго initrd няма на CD)</translation>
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
        <translation>Меню загрузкі вобраза ўключае больш за %1 файлаў; файлы пасля іх не прачытаны.</translation>
    </message>
    <message>
        <location filename="../../image/syslinuxmenu.cpp" line="112"/>
        <source>The boot menu of the image has more than %1 lines; the lines after them were not read.</source>
        <translation>У меню загрузкі вобраза больш за %1 радкоў; радкі пасля іх не прачытаны.</translation>
    </message>
    <message>
        <location filename="../../app/checkskip.cpp" line="11"/>
        <source>Skip the check</source>
        <translation>Прапусціць праверку</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="78"/>
        <source>Drive not formatted</source>
        <translation>Дыск не адфарматаваны</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="88"/>
        <source>Format %1?</source>
        <translation>Адфарматаваць %1?</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="89"/>
        <source>Format %1 as FAT32? Every file on the drive will be erased.</source>
        <translation>Адфарматаваць %1 у FAT32? Усе файлы на дыску будуць сцёртыя.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="37"/>
        <source>%1 holds a written CD image: it will be formatted as FAT32</source>
        <translation>На %1 запісаны вобраз CD: ён будзе адфарматаваны ў FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="39"/>
        <source>%1 is one of several partitions or on a GPT disk: it will get one FAT32 partition</source>
        <translation>%1 — адзін з некалькіх раздзелаў або на дыску GPT: ён атрымае адзін раздзел FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="41"/>
        <source>%1 has no file system Windows can read: it will be formatted as FAT32</source>
        <translation>На %1 няма файлавай сістэмы, якую чытае Windows: ён будзе адфарматаваны ў FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="49"/>
        <source>%1 is %2: it will be formatted as FAT32</source>
        <translation>%1 у %2: ён будзе адфарматаваны ў FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="58"/>
        <source>%1 cannot be formatted: %2</source>
        <translation>Немагчыма адфарматаваць %1: %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="60"/>
        <source>%1 is on the disk Windows starts from; Morva formats only a USB drive.</source>
        <translation>%1 на дыску, з якога запускаецца Windows; Morva фарматуе толькі USB-дыск.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="62"/>
        <source>%1 is on a fixed disk that is not on the USB bus; Morva formats only a USB drive.</source>
        <translation>%1 на несъёмным дыску не на шыне USB; Morva фарматуе толькі USB-дыск.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="67"/>
        <source>%1 shares its disk with %2; Morva formats only a drive that is alone on its disk.</source>
        <translation>%1 дзеліць свой дыск з %2; Morva фарматуе толькі дыск, які адзін на сваім носьбіце.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="71"/>
        <source>%1 has sectors of %2 bytes; Morva formats only drives with sectors of 512 bytes.</source>
        <translation>У %1 сектары па %2 байт; Morva фарматуе толькі дыскі з сектарамі па 512 байт.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="76"/>
        <source>%1 is too small for FAT32.</source>
        <translation>%1 замалы для FAT32.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="111"/>
        <source>%1 could not be locked for formatting (a program may have files open on it): %2</source>
        <translation>Не ўдалося заблакаваць %1 для фарматавання (магчыма, праграма трымае на ім адкрытыя файлы): %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="125"/>
        <location filename="../../drives/stickformat.cpp" line="127"/>
        <source>%1 could not be formatted: %2</source>
        <translation>Не ўдалося адфарматаваць %1: %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="48"/>
        <source>%1 is %2; a FAT32 drive holds files of at most 4 GB.</source>
        <translation>%1 мае %2; дыск FAT32 змяшчае файлы не больш за 4 ГБ.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="74"/>
        <source>The files need %1 on %2, but formatted as FAT32 it holds only %3. Choose a larger drive.</source>
        <translation>Файлам трэба %1 на %2, але ў FAT32 на ім змесціцца толькі %3. Выберыце большы дыск.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="84"/>
        <source>Formatting %1 as FAT32…</source>
        <translation>Фарматаванне %1 у FAT32…</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="96"/>
        <source>&lt;b&gt;Written:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Запісана:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="107"/>
        <source>%1 was formatted as FAT32 before the files were written.</source>
        <translation>%1 адфарматаваны ў FAT32 перад запісам файлаў.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="84"/>
        <source>Checking the files written to %1…</source>
        <translation>Праверка файлаў, запісаных на %1…</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="95"/>
        <source>%1 could not be read back: %2</source>
        <translation>Не ўдалося прачытаць %1 назад: %2</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="152"/>
        <source>The files on %1 were not read back: the check was skipped.</source>
        <translation>Файлы на %1 не прачытаныя назад: праверка прапушчаная.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="159"/>
        <source>The image %1 could not be read again to check %2.</source>
        <translation>Не ўдалося зноў прачытаць вобраз %1 для праверкі %2.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="162"/>
        <source>%1 is not on the drive as the image has it. The drive may be faulty, or it may report more space than it has.</source>
        <translation>%1 запісаны на дыск не так, як у вобразе. Дыск можа быць няспраўны або паведамляць пра большы аб&apos;ём, чым мае.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="167"/>
        <source>Every file written to %1 was read back and matches the image.</source>
        <translation>Кожны файл, запісаны на %1, прачытаны наноў і супадае з вобразам.</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="9"/>
        <source>A partition for the live system?</source>
        <translation>Раздзел для live-сістэмы?</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="10"/>
        <source>This live system cannot read %1 (NTFS), so it would not find its files there. Morva can take %2 of %1&apos;s free space for a FAT32 partition of its own and put the system&apos;s files there. %1 gets the room back when Morva is removed.
Take %2 from %1 for Morva&apos;s partition?</source>
        <translation>Гэтая live-сістэма не ўмее чытаць %1 (NTFS) і не знойдзе там сваіх файлаў. Morva можа ўзяць %2 вольнага месца на %1 для ўласнага раздзела FAT32 і пакласці туды файлы сістэмы. %1 атрымае гэтае месца назад, калі Morva будзе выдалены.
Узяць %2 ад %1 для раздзела Morva?</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="103"/>
        <source>diskpart could not be started.</source>
        <translation>Не ўдалося запусціць diskpart.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="113"/>
        <source>diskpart ended with code %1: %2</source>
        <translation>diskpart скончыўся з кодам %1: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="58"/>
        <source>%1 can give at most %2 for Morva&apos;s partition (it has %3 free, and Windows keeps some of it), and the live system needs %4 there. Nothing was changed.</source>
        <translation>%1 можа аддаць не больш за %2 пад раздзел Morva (вольна %3, і частку пакідае сабе Windows), а live-сістэме там трэба %4. Нічога не зменена.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="64"/>
        <source>No drive letter is free for Morva&apos;s partition. Nothing was changed.</source>
        <translation>Для раздзела Morva няма вольнай літары дыска. Нічога не зменена.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="84"/>
        <source>Morva&apos;s partition could not be made: diskpart ended, but %1 is no FAT32 drive.</source>
        <translation>Не ўдалося стварыць раздзел Morva: diskpart скончыўся, але %1 не дыск FAT32.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="86"/>
        <source>Morva&apos;s partition could not be made on %1: %2</source>
        <translation>Не ўдалося стварыць раздзел Morva на %1: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="94"/>
        <source>The live system&apos;s files are on Morva&apos;s partition %1 (FAT32, %2), taken from %3. Removing Morva deletes it and gives %3 its room back.</source>
        <translation>Файлы live-сістэмы ляжаць на раздзеле Morva %1 (FAT32, %2), узятым у %3. Выдаленне Morva выдаляе яго і вяртае месца дыску %3.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="125"/>
        <source>Morva&apos;s partition could not be given back to %1: %2</source>
        <translation>Не ўдалося вярнуць раздзел Morva дыску %1: %2</translation>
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
        <translation>Выбраць са спіса падтрымліваемых дыстрыбутываў</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="16"/>
        <source>Distribution</source>
        <translation>Са спісу</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="21"/>
        <source>Specify a disk image file to load</source>
        <translation>Указаць файл вобраза дыска для загрузкі</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="22"/>
        <source>Diskimage</source>
        <translation>Вобраз</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="26"/>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Указаць ядро і initrd для загрузкі ўручную</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="27"/>
        <source>Custom</source>
        <translation>Уручную</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="40"/>
        <source>Cancel</source>
        <translation>Скасаваць</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="44"/>
        <location filename="../../app/lodestrapui.ui" line="54"/>
        <source>Select the target drive to install to</source>
        <translation>Выберыце мэтавы назапашвальнік для ўсталёўкі</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="45"/>
        <source>Drive:</source>
        <translation>Дыск:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="58"/>
        <location filename="../../app/lodestrapui.ui" line="63"/>
        <source>Select the installation target type</source>
        <translation>Выберыце тып мэтавай прылады</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="59"/>
        <source>Type:</source>
        <translation>Тып:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="67"/>
        <source>Select the distribution version</source>
        <translation>Выберыце версію дыстрыбутыва</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="85"/>
        <source>Select disk image file</source>
        <translation>Выбраць файл вобраза дыска</translation>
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
        <translation>Выберыце тып вобраза дыска</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="94"/>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Укажыце файл вобраза дыскеты ці жорсткага дыска або вобраза CD (ISO) для загрузкі</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="101"/>
        <location filename="../../app/lodestrapui.ui" line="111"/>
        <source>Specify a kernel file to load</source>
        <translation>Укажыце файл ядра для загрузкі</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="106"/>
        <source>Select kernel file</source>
        <translation>Выбраць файл ядра</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="112"/>
        <source>Kernel:</source>
        <translation>Ядро:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="116"/>
        <location filename="../../app/lodestrapui.ui" line="127"/>
        <source>Specify an initrd file to load</source>
        <translation>Укажыце файл initrd для загрузкі</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="117"/>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="122"/>
        <source>Select initrd file</source>
        <translation>Выбраць файл initrd</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="132"/>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Выбраць файл syslinux.cfg або isolinux.cfg</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="137"/>
        <location filename="../../app/lodestrapui.ui" line="141"/>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Укажыце параметры і опцыі, якія перадаюцца ядру</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="142"/>
        <source>Options:</source>
        <translation>Опцыі:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="148"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Гэты &lt;b&gt;патэнцыйна небяспечны&lt;/b&gt; параметр паказвае ўсе дыскі ў выплыўным спісе «Дыск». Уключайце яго, толькі калі ведаеце, што робіце: з гэтым параметрам усталёўка, хутчэй за ўсё, не ўдасца або можа выклікаць праблемы з загрузкай сістэмы.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="149"/>
        <source>Show All Drives (Use with Care)</source>
        <translation>Паказаць усе дыскі (асцярожна)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="153"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Гэты &lt;b&gt;патэнцыйна небяспечны&lt;/b&gt; параметр фарматуе выбраны дыск і сцірае ўсе даныя на ім. Для звычайнага USB-дыска ён не патрэбны.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="154"/>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Фарматаваць дыск (сцірае даныя)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="204"/>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Усталёўка завершана, перазагрузка</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="208"/>
        <source>3. Installing Bootloader</source>
        <translation>3. Усталёўка загрузчыка</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="212"/>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Выманне і капіраванне файлаў</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="216"/>
        <source>1. Downloading Files</source>
        <translation>1. Спампоўванне файлаў</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="223"/>
        <source>Exit</source>
        <translation>Выхад</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="232"/>
        <source>Reboot Now</source>
        <translation>Перазапуск</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="169"/>
        <source>Stop the installation and put back what it changed</source>
        <translation>Спыніць усталяванне і вярнуць тое, што яно змяніла</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="170"/>
        <source>Stop</source>
        <translation>Спыніць</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="227"/>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Назад на першую старонку, з ранейшым выбарам</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="228"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>persistence</name>
    <message>
        <location filename="../../boot/persistence.cpp" line="44"/>
        <source>At least %1 are needed to keep changes; %2 were chosen.</source>
        <translation>Каб захоўваць змены, трэба не менш за %1; выбрана %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="47"/>
        <source>A FAT32 drive holds no file of %1; at most %2 can be kept for changes.</source>
        <translation>На дыску FAT32 не можа быць файла памерам %1; для змен можна выдзеліць не больш за %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="50"/>
        <source>At most %1 can be kept for changes.</source>
        <translation>Для змен можна выдзеліць не больш за %1.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="52"/>
        <source>%1 for changes do not fit on the drive: only %2 are free there.</source>
        <translation>%1 для змен не змяшчаецца на дыск: там вольна толькі %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="70"/>
        <source>The image&apos;s live system is not one that Morva can make keep its changes (Debian live, Ubuntu&apos;s casper and Fedora&apos;s dracut are).</source>
        <translation>Live-сістэма вобраза не з тых, якім Morva ўмее захоўваць змены (гэта Debian live, casper з Ubuntu і dracut з Fedora).</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="86"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory, and this PC&apos;s memory is not known.</source>
        <translation>Debian live захоўвае змены ў файле на флэшцы, толькі калі сістэма працуе з памяці, а аб&apos;ём памяці гэтага ПК невядомы.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="88"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory: that needs %1 of memory, this PC has %2.</source>
        <translation>Debian live захоўвае змены ў файле на флэшцы, толькі калі сістэма працуе з памяці: для гэтага трэба %1 памяці, у гэтага ПК %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="102"/>
        <source>The drive has neither a serial number nor a label by which the live system could find its changes.</source>
        <translation>Дыск не мае ні серыйнага нумара, ні меткі, па якіх live-сістэма магла б знайсці свае змены.</translation>
    </message>
</context>
<context>
    <name>resumecheck</name>
    <message>
        <location filename="../../net/resumecheck.cpp" line="49"/>
        <source>the server sent part of the file without saying which part</source>
        <translation>сервер даслаў частку файла, не сказаўшы, якую</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="50"/>
        <source>the server sent the file from byte %1 on, not from byte %2 as asked</source>
        <translation>сервер даслаў файл з байта %1, а не з байта %2, як прасілі</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="54"/>
        <source>the file changed on the server (its ETag was %1 and is now %2)</source>
        <translation>файл на серверы змяніўся (яго ETag быў %1, а цяпер %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="57"/>
        <source>the file changed on the server (it was dated %1 and is now dated %2)</source>
        <translation>файл на серверы змяніўся (яго дата была %1, а цяпер %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="60"/>
        <source>the file changed on the server (it had %1 bytes and now has %2)</source>
        <translation>файл на серверы змяніўся (у ім было %1 байтаў, а цяпер %2)</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <location filename="../../app/startup.cpp" line="122"/>
        <source>%1 Uninstaller</source>
        <translation>Выдаленне %1</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="123"/>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Праграма %1 ужо ўсталявана. Выдаліць наяўную версію?</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="445"/>
        <source>Uninstallation Complete</source>
        <translation>Выдаленне завершана</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="446"/>
        <source>%1 has been uninstalled.</source>
        <translation>Праграма %1 выдалена.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="118"/>
        <location filename="../../uninstall/uninstaller.cpp" line="171"/>
        <source>the undo script could not be started.</source>
        <translation>не ўдалося запусціць сцэнарый адмены.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="173"/>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit завяршыўся з кодам %1.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="198"/>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>У запісе пра ўсталёўку не ўказаны назапашвальнік. Нічога не выдалена.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="204"/>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>У запісе пра ўсталёўку ўказаны назапашвальнік %1, якога не існуе. Нічога не выдалена.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="208"/>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>У запісе пра ўсталёўку ўказаны назапашвальнік %1, які не з’яўляецца сістэмным дыскам %2. Нічога не выдалена.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="309"/>
        <source>%1 was not uninstalled</source>
        <translation>Праграма %1 не выдалена</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="324"/>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 — не той файл, які запісала гэтая ўсталёўка (ён быў зменены або змешчаны туды чымсьці іншым). Нічога не выдалена. Вярніце арыгінал або выдаліце файл, а потым зноў запусціце %2.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="342"/>
        <location filename="../../uninstall/uninstaller.cpp" line="352"/>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Не ўдалося выдаліць пункт меню загрузкі: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="80"/>
        <source>the Morva entry in %1</source>
        <translation>пункт Morva ў %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="124"/>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit не змог прачытаць канфігурацыю загрузкі (ён завяршыўся з кодам %1).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="147"/>
        <source>the folder %1 could not be made again: %2</source>
        <translation>не ўдалося зноў стварыць папку %1: %2</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="177"/>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>пункт {%1} усё яшчэ ёсць у меню загрузкі.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="348"/>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>пункт Morva ў меню загрузкі (яго скрыпт адмены %1 адсутнічае)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="377"/>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>папкі вобраза (іх спіс %1 адсутнічае)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="378"/>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>файлы вобраза (іх спіс %1 адсутнічае)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="259"/>
        <source>%1 (changed since the installation)</source>
        <translation>%1 (зменены пасля ўсталявання)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="285"/>
        <source>%1 (not written by the installation)</source>
        <translation>%1 (не запісаны ўсталяваннем)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="292"/>
        <source>%1 (it holds a folder the installation did not make)</source>
        <translation>%1 (у ім ёсць папка, якую ўсталяванне не стварала)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="408"/>
        <source>Morva&apos;s partition %1 (no drive has its serial %2 now, so nothing was deleted and %3 keeps its size)</source>
        <translation>раздзел Morva %1 (ні ў аднаго дыска зараз няма яго серыйнага нумара %2, таму нічога не выдалена і %3 захоўвае свой памер)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="415"/>
        <source>Morva&apos;s partition %1 (diskpart could not delete it and give its room back to %2: %3)</source>
        <translation>раздзел Morva %1 (diskpart не змог выдаліць яго і вярнуць месца дыску %2: %3)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="440"/>
        <source> and %1 more</source>
        <translation> і яшчэ %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="441"/>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 выдалены не цалкам</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="442"/>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Выдаленне не змагло прыбраць усё. Засталося: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be">
<context>
    <name>lodestrap</name>
    <message>
        <source>Hard Disk</source>
        <translation>Дыск</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-дыск</translation>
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
        <translation>Адкрыць файл вобраза дыска</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Адкрыць файл ядра</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Адкрыць файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Адкрыць файл канфігурацыі загрузчыка</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Вітаем у &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt; — усталёўшчыку загрузных Live-сістэм Morva. Парадак працы:&lt;ol&gt;&lt;li&gt;Выберыце дыстрыбутыў і версію для спампоўвання ў спісе вышэй або ўкажыце файлы для загрузкі ўручную ніжэй.&lt;/li&gt;&lt;li&gt;Выберыце тып усталёўкі і націсніце «OK», каб пачаць усталёўку.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; BLAG Linux And GNU — свабодны дыстрыбутыў на аснове Fedora, працоўны стол якога складаецца толькі са свабодных праграм.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Гэты вобраз прызначаны толькі для ўсталёўкі; як Live-сістэма ён не запускаецца.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; dyne:bolic — Live-сістэма для мастакоў і актывістаў з праграмамі для працы з гукам, відэа і струменевым вяшчаннем, якая запускаецца проста з назапашвальніка.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; gNewSense — свабодны дыстрыбутыў на аснове Debian і Ubuntu, з якога выдалены ўсе несвабодныя кампаненты.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Гэта Live CD з распаўсюджанымі ўтылітамі; з яго таксама можна ўсталяваць сістэму на жорсткі дыск.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; GNUstep Live — Live-сістэма, якая паказвае працоўны стол GNUstep і яго сродкі распрацоўкі.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; Musix GNU+Linux — Live-сістэма для музыкаў з праграмамі для запісу, рэдагавання і складання музыкі.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Для выпуску 1.0R4 на DVD патрэбны USB-дыск аб&apos;ёмам не менш за 2 ГБ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; UTUTO — свабодны дыстрыбутыў з Аргенціны, які збіраецца з зыходнага кода асобна для кожнага сямейства працэсараў.&lt;br/&gt;&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; Патрэбны USB-дыск аб&apos;ёмам не менш за 2 ГБ.</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>У Morva няма адраса для спампоўвання %1 %2.</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>Не ўдалося стварыць часовы файл у %1.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Памылка ўсталёўкі</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Збой на этапе «%1»: %2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>Падрыхтоўка назапашвальніка</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>Капіраванне файлаў загрузкі</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>Выманне і капіраванне файлаў</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>Спампоўванне і ўсталёўка %1</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Устаўце USB-назапашвальнік</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-назапашвальнікі не знойдзены. Калі USB-дыск ужо ўстаўлены, паспрабуйце перафарматаваць яго ў FAT32.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Выберыце дыстрыбутыў</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Трэба выбраць дыстрыбутыў для загрузкі.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Выберыце файл вобраза дыска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Трэба выбраць файл вобраза дыска для загрузкі.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Выберыце файл ядра і/або initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Трэба выбраць файл ядра і/або initrd для загрузкі.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файл вобраза дыска не знойдзены</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Указаны файл вобраза дыска %1 не існуе.</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Указаны файл вобраза дыска %1 — гэта тэчка, а не файл.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файл ядра не знойдзены</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Указаны файл ядра %1 не існуе.</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Указаны файл ядра %1 — гэта тэчка, а не файл.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файл initrd не знойдзены</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Указаны файл initrd %1 не існуе.</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Указаны файл initrd %1 — гэта тэчка, а не файл.</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>Не ўказаны адрас для спампоўвання.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>Не ўдалося спампаваць %1: %2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>не ўдалося выдаліць ужо наяўны файл %1.</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>не ўдалося запусціць сеткавую бібліятэку.</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>Спампоўванне файлаў, пачакайце...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 не з&apos;яўляецца адрасам HTTP, HTTPS або FTP.</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>у адрасе %1 не ўказаны сервер.</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>не ўдалося стварыць часовы файл у %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>не ўдалося запісаць %1.</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>колькасць перанакіраванняў перавысіла %1.</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>сервер адказаў кодам %1, але не ўказаў новы адрас.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>сервер адказаў кодам %1.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>злучэнне перарвалася, атрымана байтаў: %1 з %2.</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>сервер %1 не знойдзены.</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>не ўдалося падлучыцца да сервера.</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>даныя не паступалі на працягу %1 с.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>злучэнне перарвалася, атрымана байтаў: %1.</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>сервер адмовіў ва ўваходзе.</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>на серверы няма такога файла.</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>сервер забараніў доступ да файла.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>не ўдалося праверыць сертыфікат сервера.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>не ўдалося прачытаць давераныя сертыфікаты, таму сертыфікат сервера не ўдалося праверыць.</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>не ўдалося ўстанавіць абароненае злучэнне.</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>Не ўдалося запісаць архіватар у %1.</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Шлях %1 змяшчае двукоссе, а ў шляхах Windows яно недапушчальнае.</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>Не ўдалося запусціць архіватар: %1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>Архіватар паведаміў пра памылку %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Выманне файлаў, пачакайце...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архіў:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Вынята файлаў:&lt;/b&gt; 0 з %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Крыніца:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Прызначэнне:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Вынята файлаў:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Для вобраза %1 не выбраны мэтавы назапашвальнік.</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Не ўдалося прачытаць вобраз %1: гэта не вобраз CD, або ён пашкоджаны.</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>Вобраз %1, магчыма, пашкоджаны: %2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Гэтыя шляхі з вобраза выйшлі б за межы назапашвальніка або змянілі б каманду архіватара, таму яны прапушчаны: %1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Пасля перазагрузкі выберыце для загрузкі пункт меню Morva.%1
Перазагрузіць зараз?</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>(Збой)</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>Усталёўка загрузчыка</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 ужо існуе. Перазапісаць?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 ужо існуе. Націсніце «Yes to All», каб перазапісаць яго і больш не атрымліваць гэтага пытання, «Yes», каб вырашаць асобна для кожнага файла, або «No», каб захаваць наяўную версію. Калі сумняваецеся, націсніце «Yes to All».</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>У праграме няма рэсурсу з назвай %1.</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Не ўдалося запусціць усталёўшчык SYSLINUX: %1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Усталёўшчыку SYSLINUX не ўдалося зрабіць %1 загрузным (код завяршэння %2).</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Не ўдалося скапіраваць %1 у %2.</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Не ўдалося запісаць у рэестр звесткі для выдалення праграмы.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Не ўдалося стварыць рэзервовую копію %1 у %2; файл пакінуты без змен.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Не ўдалося стварыць пункт меню загрузкі Windows: bcdedit не паведаміў пра новы запіс.</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Не ўдалося запісаць сцэнарыі наладкі загрузкі ў %1.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Не ўдалося наладзіць пункт меню загрузкі Windows: %1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>Спыніць усталёўку?</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>Усталёўка спынена.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не ўдалося запісаць %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>Не ўдалося запісаць %1: на назапашвальніку няма файла поўнага памеру (байтаў: %2).</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>Пасля запісу %1 няма на назапашвальніку.</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>усталёўка спынена.</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>перадача не завяршылася.</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>памер загалоўкаў адказу сервера перавысіў %1 байтаў.</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>не ўдалося запісаць %1 (назапашвальнік запоўнены?).</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>за %2 с паступіла менш за %1 байтаў.</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>сервер забараніў доступ да файла (%1).</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>не ўдалося перамясціць файл у %1: %2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>Не ўдалося выдаліць запісанае: %1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Не ўдалося скапіраваць %1 у %2: %3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>Пасля капіравання на назапашвальніку няма %1 поўнага памеру (байтаў: %2).</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Не ўдалося стварыць папку %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>На назапашвальніку няма %1.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> і яшчэ %1</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>Прапушчаны элементы вобраза (%1): %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>Не ўдалося замяніць %1.</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 — не той файл, які запісала папярэдняя ўсталёўка (ён быў зменены). Спачатку выдаліце папярэднюю ўсталёўку.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Не ўдалося стварыць рэзервовую копію %1 у %2; нічога не зменена.</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>У вобразе %1 не знойдзена ядро Linux.</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>У вобразе %1 не знойдзены initrd.</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>На назапашвальнік %1 нічога не скапіравана.</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>Вобраз, магчыма, пашкоджаны: %1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (імя, якое выйшла б за межы назапашвальніка або недапушчальнае ў Windows)</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (шлях, даўжэйшы, чым дазваляе Windows)</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (імя, якое нельга перадаць архіватару)</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (тут знаходзіцца ўласны файл Windows або Morva)</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (на назапашвальніку ёсць папка з такім імем)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (архіватар паказвае гэта імя змененым, таму файл нельга выняць)</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>Пасля вымання на %2 няма файлаў вобраза (%1): %3.</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>Архіватар паведаміў: %1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Не ўдалося скапіраваць ядро Linux %1 з вобраза ў %2.</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Не ўдалося скапіраваць initrd %1 з вобраза ў %2.</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1 (падчас запісу %2)</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>Назапашвальнік %1 больш недаступны.</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva ўжо працуе.</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>«Перазапуск» адзін раз запускае сістэму Morva; наступны запуск — ізноў Windows. У загрузачным меню прашыўкі застаецца пункт «Morva», пакуль Morva не выдалена.
Перазапусціць зараз?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Не ўдалося наладзіць пункт меню загрузкі Windows: bcdedit завяршыўся з кодам %1.</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Не ўдалося задаць правы доступу %1 так, каб змяняць яго маглі толькі адміністратары: %2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker абараняе %1</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker абараняе %1. Запуск сістэмы Morva змяняе тое, з чаго стартуе ПК, таму наступны запуск Windows можа запытаць ключ аднаўлення BitLocker. Трымайце яго пад рукой (ён у вашым уліковым запісе Microsoft або там, дзе вы яго захавалі). Morva прыпыняе абарону на адзін перазапуск.
Працягнуць?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker абараняе %1, і ўсталяванне не пацверджана; нічога не зменена.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>Абарона BitLocker для %1 прыпынена да наступнага перазапуску.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Абарону BitLocker для %1 не ўдалося прыпыніць (%2): наступны запуск Windows можа запытаць ключ аднаўлення.</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde завяршыўся з кодам %1</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Сістэмнаму раздзелу EFI не ўдалося даць літару дыска: %1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і ядро %1 не падпісана, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і ядро %1 падпісана, але не ключом Debian, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot уключаны, і %1 не з&apos;яўляецца ядром, якое можа запусціць UEFI, таму ПК адмовіцца яго запускаць.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>Нічога не зменена. Выключыце Secure Boot у наладах прашыўкі ПК, або выкарыстайце мэту «USB-назапашвальнік», або выберыце сістэму, ядро якой падпісана ключом Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1 (яго ядро не падпісана ключом Debian, чаго патрабуе Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>Сістэмны раздзел EFI (%1) мае %2 вольнага месца, а Morva патрэбна там %3 для загрузачных файлаў і ядраў. Нічога не зменена.</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Не ўдалося стварыць загрузачны пункт прашыўкі: bcdedit не назваў новага пункта (%1).</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Не ўдалося наладзіць загрузачны пункт прашыўкі: %1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Файлы знаходзяцца на %1, дыску NTFS: каб знайсці іх там, live-сістэма павінна ўмець чытаць NTFS. Не кожная гэта ўмее (live-сістэмы Debian 12 не ўмеюць); што вядома, пералічана ў README.</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (яго не ўдалося адсунуць убок для замены, таму ён застаўся)</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>гэта не JSON (радок %1: %2).</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 ёсць двойчы.</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) ёсць двойчы.</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>адказ большы за %1 байтаў.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Хатняя старонка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Апісанне:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Заўвагі да ўсталявання:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>яго нельга прачытаць: %1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Каталог %1 нельга выкарыстаць: %2
Morva паказвае замест яго свой каталог.</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>каталог з %1 пашкоджаны: %2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>каталог не ўдалося атрымаць з %1: %2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Спіс кантрольных сум не ўдалося атрымаць. %1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>Спіс кантрольных сум %1 не мае SHA-256 для %2.</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Спампаванае %1 не праверана: каталог не дае для яго кантрольнай сумы.</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Спампаванае %1 — не апублікаваны вобраз: яго SHA-256 — %2, а %3 дае %4. Файл выдалены.</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Спампаванае %1 %2 не праверана: каталог не дае для яго кантрольнай сумы.</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>аб&apos;ектам</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>спісам</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>тэкстам</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>цэлым лікам</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>лікам</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true або false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 павінна быць: %2.</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 павінна быць адным з: %2.</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 не павінна быць пустым.</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 павінна мець не менш за %2 знакаў.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 павінна мець не больш за %2 знакаў.</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 не мае чаканай формы: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 павінна быць не менш за %2.</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 павінна мець не менш за %2 запісаў.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 адсутнічае.</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 — поле, якога каталог не ведае.</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>Чытаецца спіс файлаў %1...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (назва з кіруючым знакам або байтамі, якія не з&apos;яўляюцца тэкстам; архіватару яе нельга перадаць)</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (назва са знакам, які Windows не дазваляе, або з кропкай ці прабелам у канцы, якія Windows змяняе)</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (назва, якую Windows пакідае для прылады)</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (назва ў форме, якую Windows дае іншаму файлу як кароткую назву)</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva запісвае туды свой уласны файл)</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (назва з адваротнай касой рысай, якую Windows прымае за папку)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (архіватар паказвае іншую назву вобраза гэтак жа)</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows прымае яго за %2, які таксама ёсць у вобразе)</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (туды быў захаваны файл, пакуль Morva працавала; ён застаўся)</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>Правяраюцца файлы, запісаныя на %1...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (архіватар запісаў яго пад назвай, якой няма ў спісе вобраза; ён выдалены)</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Спампаваны файл %1 не ўдалося прачытаць: %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Праверка спампаванага…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Файл:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Спампаваны файл %1 не ўдалося прачытаць да канца.</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Сервер не працягвае спампоўванні; спампоўванне пачынаецца зноў з пачатку.</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Файлам патрэбна %1 на %2, але там вольна толькі %3. Вызваліце месца на дыску або выберыце іншы.</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>Выберыце USB-дыск</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 — дыск, з якога запускаецца Windows; выберыце USB-дыск.</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>Гэта не USB-дыск</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 — стацыянарны дыск, а не USB-дыск. Morva скапіюе на яго файлы і запіша на яго загрузачны код SYSLINUX. Усё роўна выкарыстаць яго?</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>Фармат дыска не падтрымліваецца</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 адфарматаваны ў %2. Адфарматуйце яго ў FAT32 і паспрабуйце зноў.</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>Недастаткова месца</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1 (захаваны як %2)</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>запісаны пункт прашыўкі %1 не з&apos;яўляецца ідэнтыфікатарам, які дае bcdedit.</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware завяршыўся з кодам %1.</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 не дзейнічае (bcdedit завяршыўся з кодам %2).</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>сістэмнаму раздзелу EFI не ўдалося даць літару дыска: %1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>файлы ў %1 не ўдалося выдаліць.</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 у фармаце %2: шмат якіх ПК з UEFI не могуць загрузіцца з яго.</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>ПК з BIOS загружаюцца з дыска як ёсць. Адфарматаваны ў FAT32, ён загружаецца і на ПК з UEFI, калі ў вобразе ёсць загрузчык UEFI.</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Пасля перазагрузкі выберыце USB-дыск у загрузачным меню ПК. %1
Перазагрузіць зараз?</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>Усталяванне не завершана.
Збой на кроку «%1»: %2
Націсніце «Назад», каб выбраць нанова, або «Выхад», каб закрыць Morva.</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Дыск загружаецца на ПК з BIOS і з UEFI.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Дыск загружаецца на ПК з BIOS, а на ПК з UEFI — толькі калі прашыўка чытае яго файлавую сістэму: шмат якія чытаюць толькі FAT32.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Дыск загружаецца толькі на ПК з BIOS: у вобразе няма загрузчыка UEFI, таму ПК, які загружаецца толькі праз UEFI, з яго не загрузіцца.</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Дыстрыбутыў ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Версія ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 трэба каля %2 на %3 (%4 вобраза і тое, што дадаюць кластары дыска па %5), але там вольна толькі %6. Вызваліце месца на дыску або выберыце іншы.</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Для спампоўвання %1 трэба %2 у часовай папцы %3, але там вольна толькі %4. Вызваліце там месца і паспрабуйце зноў.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Вынята:&lt;/b&gt; %1 з %2 файлаў — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Праверана:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Спампавана:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>Злучэнне абарвалася пасля %1; спампоўванне працягваецца з гэтага месца (спроба %2 з %3).</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>засталося каля %1 с</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>засталося каля %1 хв</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>засталося каля %1 г %2 хв</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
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
        <translation>Выбраць са спіса падтрымліваемых дыстрыбутываў</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Са спісу</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Указаць файл вобраза дыска для загрузкі</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>Вобраз</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Указаць ядро і initrd для загрузкі ўручную</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Уручную</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасаваць</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Выберыце мэтавы назапашвальнік для ўсталёўкі</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Дыск:</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Выберыце тып мэтавай прылады</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тып:</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Выберыце версію дыстрыбутыва</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Выбраць файл вобраза дыска</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Выберыце тып вобраза дыска</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Укажыце файл вобраза дыскеты ці жорсткага дыска або вобраза CD (ISO) для загрузкі</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Укажыце файл ядра для загрузкі</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Выбраць файл ядра</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>Ядро:</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Укажыце файл initrd для загрузкі</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Выбраць файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Выбраць файл syslinux.cfg або isolinux.cfg</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Укажыце параметры і опцыі, якія перадаюцца ядру</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опцыі:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Гэты &lt;b&gt;патэнцыйна небяспечны&lt;/b&gt; параметр паказвае ўсе дыскі ў выплыўным спісе «Дыск». Уключайце яго, толькі калі ведаеце, што робіце: з гэтым параметрам усталёўка, хутчэй за ўсё, не ўдасца або можа выклікаць праблемы з загрузкай сістэмы.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>Паказаць усе дыскі (асцярожна)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Гэты &lt;b&gt;патэнцыйна небяспечны&lt;/b&gt; параметр фарматуе выбраны дыск і сцірае ўсе даныя на ім. Для звычайнага USB-дыска ён не патрэбны.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Фарматаваць дыск (сцірае даныя)</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Усталёўка завершана, перазагрузка</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Усталёўка загрузчыка</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Выманне і капіраванне файлаў</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Спампоўванне файлаў</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выхад</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Перазапуск</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>Спыніць усталяванне і вярнуць тое, што яно змяніла</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спыніць</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Назад на першую старонку, з ранейшым выбарам</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Выдаленне %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Праграма %1 ужо ўсталявана. Выдаліць наяўную версію?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Выдаленне завершана</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Праграма %1 выдалена.</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>не ўдалося запусціць сцэнарый адмены.</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit завяршыўся з кодам %1.</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>У запісе пра ўсталёўку не ўказаны назапашвальнік. Нічога не выдалена.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>У запісе пра ўсталёўку ўказаны назапашвальнік %1, якога не існуе. Нічога не выдалена.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>У запісе пра ўсталёўку ўказаны назапашвальнік %1, які не з’яўляецца сістэмным дыскам %2. Нічога не выдалена.</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>Праграма %1 не выдалена</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 — не той файл, які запісала гэтая ўсталёўка (ён быў зменены або змешчаны туды чымсьці іншым). Нічога не выдалена. Вярніце арыгінал або выдаліце файл, а потым зноў запусціце %2.</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Не ўдалося выдаліць пункт меню загрузкі: %1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>пункт Morva ў %1</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit не змог прачытаць канфігурацыю загрузкі (ён завяршыўся з кодам %1).</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>пункт {%1} усё яшчэ ёсць у меню загрузкі.</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>пункт Morva ў меню загрузкі (яго скрыпт адмены %1 адсутнічае)</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>папкі вобраза (іх спіс %1 адсутнічае)</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>файлы вобраза (іх спіс %1 адсутнічае)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> і яшчэ %1</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 выдалены не цалкам</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Выдаленне не змагло прыбраць усё. Засталося: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>lodestrap</name>
    <message>
        <location filename="../../app/drivelist.cpp" line="41"/>
        <location filename="../../app/lodestrap.cpp" line="33"/>
        <source>Hard Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <location filename="../../app/drivelist.cpp" line="43"/>
        <location filename="../../app/drivenote.cpp" line="15"/>
        <location filename="../../app/lodestrap.cpp" line="34"/>
        <location filename="../../app/lodestrap.cpp" line="43"/>
        <location filename="../../app/persistencechoice.cpp" line="53"/>
        <location filename="../../app/validation.cpp" line="18"/>
        <source>USB Drive</source>
        <translation>USB-диск</translation>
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
        <translation>Відкрити файл образу диска</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="110"/>
        <source>Open Kernel File</source>
        <translation>Відкрити файл ядра</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="116"/>
        <source>Open Initrd File</source>
        <translation>Відкрити файл initrd</translation>
    </message>
    <message>
        <location filename="../../app/lodestrap.cpp" line="122"/>
        <source>Open Bootloader Config File</source>
        <translation>Відкрити файл налаштувань завантажувача</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="25"/>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Ласкаво просимо до &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt; — інсталятора Live-систем Morva. Як користуватися:&lt;ol&gt;&lt;li&gt;Виберіть дистрибутив і версію для звантаження зі списку вище або вкажіть файли для завантаження вручну нижче.&lt;/li&gt;&lt;li&gt;Виберіть тип встановлення і натисніть «Гаразд», щоб почати.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="41"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; BLAG Linux And GNU — вільний дистрибутив на основі Fedora, стільниця якого складається лише з вільних програм.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Цей образ призначений лише для встановлення; як Live-система він не запускається.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="48"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; dyne:bolic — Live-система для митців і активістів із програмами для роботи зі звуком, відео та потоковим мовленням, яка запускається просто з накопичувача.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="54"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; gNewSense — вільний дистрибутив на основі Debian і Ubuntu, з якого вилучено всі невільні компоненти.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Це Live CD з поширеними утилітами; з нього також можна встановити систему на жорсткий диск.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="61"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; GNUstep Live — Live-система, яка показує стільницю GNUstep та її засоби розробки.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="66"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; Musix GNU+Linux — Live-система для музикантів із програмами для запису, редагування та створення музики.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Для випуску 1.0R4 на DVD потрібен USB-диск обсягом щонайменше 2 ГБ.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="73"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; UTUTO — вільний дистрибутив з Аргентини, який збирається з початкового коду окремо для кожного сімейства процесорів.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Потрібен USB-диск обсягом щонайменше 2 ГБ.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="190"/>
        <location filename="../../catalog/downloadtable.cpp" line="199"/>
        <source>Morva has no download for %1 %2.</source>
        <translation>У Morva немає адреси для звантаження %1 %2.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="80"/>
        <location filename="../../catalog/downloadtable.cpp" line="103"/>
        <location filename="../../catalog/downloadtable.cpp" line="131"/>
        <location filename="../../catalog/downloadtable.cpp" line="207"/>
        <location filename="../../image/onepass.cpp" line="119"/>
        <location filename="../../run/writtencheck.cpp" line="106"/>
        <source>No temporary file could be made in %1.</source>
        <translation>Не вдалося створити тимчасовий файл у %1.</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="35"/>
        <source>Installation failed</source>
        <translation>Помилка встановлення</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="36"/>
        <source>%1 failed: %2</source>
        <translation>Збій на етапі «%1»: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="120"/>
        <source>Preparing the drive</source>
        <translation>Підготовка накопичувача</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="117"/>
        <source>Copying the boot files</source>
        <translation>Копіювання файлів завантаження</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="150"/>
        <source>Making Morva&apos;s partition</source>
        <translation>Створення розділу Morva</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="156"/>
        <source>Extracting and copying files</source>
        <translation>Видобування та копіювання файлів</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="158"/>
        <source>Downloading and installing %1</source>
        <translation>Звантаження та встановлення %1</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="252"/>
        <source>Checking the written files</source>
        <translation>Перевірка записаних файлів</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="20"/>
        <source>Insert a USB flash drive</source>
        <translation>Вставте USB-накопичувач</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="21"/>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-накопичувачів не знайдено. Якщо USB-диск уже вставлено, спробуйте переформатувати його у FAT32.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>Select a distro</source>
        <translation>Виберіть дистрибутив</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="28"/>
        <source>You must select a distribution to load.</source>
        <translation>Потрібно вибрати дистрибутив для завантаження.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>Select a disk image file</source>
        <translation>Виберіть файл образу диска</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="32"/>
        <source>You must select a disk image file to load.</source>
        <translation>Потрібно вибрати файл образу диска для завантаження.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="36"/>
        <source>Select a kernel and/or initrd file</source>
        <translation>Виберіть файл ядра та/або initrd</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="37"/>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Потрібно вибрати файл ядра та/або initrd для завантаження.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="44"/>
        <source>Diskimage file not found</source>
        <translation>Файл образу диска не знайдено</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="47"/>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Вказаний файл образу диска %1 не існує.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="46"/>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Вказаний файл образу диска %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="52"/>
        <source>Kernel file not found</source>
        <translation>Файл ядра не знайдено</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="55"/>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Вказаний файл ядра %1 не існує.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="54"/>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Вказаний файл ядра %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="61"/>
        <source>Initrd file not found</source>
        <translation>Файл initrd не знайдено</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="64"/>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Вказаний файл initrd %1 не існує.</translation>
    </message>
    <message>
        <location filename="../../app/validation.cpp" line="63"/>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Вказаний файл initrd %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="348"/>
        <source>No address was given for the download.</source>
        <translation>Не вказано адресу для звантаження.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="353"/>
        <source>The download of %1 failed: %2</source>
        <translation>Не вдалося звантажити %1: %2</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="357"/>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>не вдалося вилучити наявний файл %1.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="24"/>
        <location filename="../../net/download.cpp" line="361"/>
        <source>the network library could not be started.</source>
        <translation>не вдалося запустити мережеву бібліотеку.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="388"/>
        <source>Downloading files, plese wait...</source>
        <translation>Звантаження файлів, зачекайте...</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="391"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="394"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="400"/>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 не є адресою HTTP, HTTPS або FTP.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="404"/>
        <source>%1 names no server.</source>
        <translation>в адресі %1 не вказано сервер.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="372"/>
        <source>no temporary file could be made in %1.</source>
        <translation>не вдалося створити тимчасовий файл у %1.</translation>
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
        <translation>не вдалося записати %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="438"/>
        <source>the server sent it on more than %1 times.</source>
        <translation>кількість переспрямувань перевищила %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="453"/>
        <source>The server&apos;s answer did not continue the download (%1); the download starts again from the beginning.</source>
        <translation>Відповідь сервера не продовжила завантаження (%1); завантаження починається знову з початку.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="458"/>
        <source>the server&apos;s answer to a resumed request did not continue the file: %1.</source>
        <translation>відповідь сервера на відновлений запит не продовжила файл: %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="498"/>
        <source>the server answered %1 without naming a new address.</source>
        <translation>сервер відповів кодом %1, але не вказав нової адреси.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="500"/>
        <source>the server answered %1.</source>
        <translation>сервер відповів кодом %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="502"/>
        <location filename="../../net/download.cpp" line="529"/>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>з&apos;єднання обірвалося, отримано байтів: %1 з %2.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="510"/>
        <source>the server %1 could not be found.</source>
        <translation>сервер %1 не знайдено.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="513"/>
        <source>could not connect to host.</source>
        <translation>не вдалося з&apos;єднатися з сервером.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="522"/>
        <source>nothing arrived for %1 seconds.</source>
        <translation>дані не надходили протягом %1 с.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="530"/>
        <source>the connection broke off after %1 bytes.</source>
        <translation>з&apos;єднання обірвалося, отримано байтів: %1.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="533"/>
        <source>the server refused the login.</source>
        <translation>сервер відмовив у вході.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="541"/>
        <source>the server has no such file.</source>
        <translation>на сервері немає такого файлу.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="544"/>
        <source>the server refused access to the file.</source>
        <translation>сервер заборонив доступ до файлу.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="547"/>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>не вдалося перевірити сертифікат сервера.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="550"/>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>не вдалося прочитати довірені сертифікати, тому сертифікат сервера не вдалося перевірити.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="554"/>
        <source>no secure connection could be made.</source>
        <translation>не вдалося встановити захищене з&apos;єднання.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="208"/>
        <location filename="../../image/onepass.cpp" line="83"/>
        <source>The archive tool could not be written to %1.</source>
        <translation>Не вдалося записати архіватор до %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="209"/>
        <location filename="../../image/onepass.cpp" line="84"/>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Шлях %1 містить подвійні лапки, а в шляхах Windows вони неприпустимі.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="230"/>
        <location filename="../../image/onepass.cpp" line="277"/>
        <source>The archive tool could not be started: %1</source>
        <translation>Не вдалося запустити архіватор: %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="232"/>
        <location filename="../../image/diskimage.cpp" line="647"/>
        <source>The archive tool reported error %1.</source>
        <translation>Архіватор повідомив про помилку %1.</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="292"/>
        <location filename="../../image/onepass.cpp" line="150"/>
        <source>Extracting files, please wait...</source>
        <translation>Видобування файлів, зачекайте...</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="293"/>
        <location filename="../../image/onepass.cpp" line="151"/>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архів:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="294"/>
        <location filename="../../image/onepass.cpp" line="152"/>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="295"/>
        <location filename="../../image/onepass.cpp" line="153"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="296"/>
        <location filename="../../image/onepass.cpp" line="154"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; 0 з %1</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="300"/>
        <location filename="../../image/onepass.cpp" line="190"/>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="301"/>
        <location filename="../../image/onepass.cpp" line="193"/>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <location filename="../../image/archivetool.cpp" line="302"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="84"/>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Для образу %1 не вибрано цільовий накопичувач.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="125"/>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Не вдалося прочитати образ %1: це не образ CD, або його пошкоджено.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="649"/>
        <source>The image %1 may be damaged: %2</source>
        <translation>Образ %1, можливо, пошкоджено: %2</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="734"/>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Ці шляхи з образу вийшли б за межі накопичувача або змінили б команду архіватора, тому їх пропущено: %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="21"/>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Після перезавантаження виберіть для завантаження пункт меню Morva.%1
Перезавантажити зараз?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="68"/>
        <source>(Failed)</source>
        <translation>(Збій)</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="90"/>
        <location filename="../../boot/usbboot.cpp" line="20"/>
        <location filename="../../run/installrun.cpp" line="245"/>
        <source>Installing the boot loader</source>
        <translation>Встановлення завантажувача</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="8"/>
        <source>%1 exists, overwrite?</source>
        <translation>%1 вже існує. Перезаписати?</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="9"/>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 вже існує. Натисніть «Yes to All», щоб перезаписати його і більше не отримувати цього запитання, «Yes», щоб вирішувати окремо для кожного файлу, або «No», щоб зберегти наявну версію. Якщо сумніваєтеся, натисніть «Yes to All».</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="38"/>
        <source>The program carries no resource named %1.</source>
        <translation>У програмі немає ресурсу з назвою %1.</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="43"/>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Не вдалося запустити інсталятор SYSLINUX: %1</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="45"/>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Інсталятору SYSLINUX не вдалося зробити %1 завантажувальним (код завершення %2).</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="106"/>
        <source>%1 could not be copied to %2.</source>
        <translation>Не вдалося скопіювати %1 до %2.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="142"/>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Не вдалося записати до реєстру відомості для вилучення програми.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="164"/>
        <location filename="../../boot/harddisk.cpp" line="185"/>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Не вдалося створити резервну копію %1 у %2; файл залишено без змін.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="256"/>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Не вдалося створити пункт меню завантаження Windows: bcdedit не повідомив про новий запис.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="214"/>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Не вдалося записати сценарії налаштування завантаження до %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="286"/>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Не вдалося налаштувати пункт меню завантаження Windows: %1</translation>
    </message>
    <message>
        <location filename="../../app/windowclose.cpp" line="40"/>
        <source>Stop the installation?</source>
        <translation>Зупинити встановлення?</translation>
    </message>
    <message>
        <location filename="../../boot/externalapp.cpp" line="58"/>
        <location filename="../../boot/harddisk.cpp" line="252"/>
        <location filename="../../boot/livepartition.cpp" line="105"/>
        <location filename="../../boot/livepartitionrun.cpp" line="66"/>
        <location filename="../../boot/livepartitionrun.cpp" line="81"/>
        <location filename="../../image/diskimage.cpp" line="90"/>
        <source>The installation was stopped.</source>
        <translation>Встановлення зупинено.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskbcd.cpp" line="39"/>
        <location filename="../../boot/persistencerun.cpp" line="139"/>
        <location filename="../../boot/resources.cpp" line="45"/>
        <location filename="../../boot/usbboot.cpp" line="65"/>
        <location filename="../../net/download.cpp" line="410"/>
        <source>%1 could not be written: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="50"/>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>Не вдалося записати %1: на накопичувачі немає файлу повного розміру (байтів: %2).</translation>
    </message>
    <message>
        <location filename="../../boot/usbboot.cpp" line="67"/>
        <source>%1 is not on the drive after it was written.</source>
        <translation>Після запису %1 немає на накопичувачі.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="424"/>
        <source>the installation was stopped.</source>
        <translation>встановлення зупинено.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="425"/>
        <source>the transfer did not reach its end.</source>
        <translation>передавання не завершилося.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="429"/>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>розмір заголовків відповіді сервера перевищив %1 байтів.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="504"/>
        <location filename="../../net/download.cpp" line="557"/>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>не вдалося записати %1 (накопичувач заповнений?).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="518"/>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>за %2 с надійшло менше ніж %1 байтів.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="538"/>
        <source>the server refused access to the file (%1).</source>
        <translation>сервер заборонив доступ до файлу (%1).</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="566"/>
        <source>the file could not be moved to %1: %2</source>
        <translation>не вдалося перемістити файл до %1: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="48"/>
        <source>These could not be removed again: %1</source>
        <translation>Не вдалося видалити записане: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="232"/>
        <location filename="../../catalog/downloadtable.cpp" line="178"/>
        <location filename="../../run/installrun.cpp" line="63"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Не вдалося скопіювати %1 до %2: %3</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="69"/>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>Після копіювання на накопичувачі немає %1 повного розміру (байтів: %2).</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="214"/>
        <location filename="../../boot/livepartitionrun.cpp" line="42"/>
        <location filename="../../boot/livepartitionrun.cpp" line="90"/>
        <location filename="../../boot/persistencerun.cpp" line="99"/>
        <location filename="../../run/installrun.cpp" line="85"/>
        <location filename="../../run/installrun.cpp" line="92"/>
        <source>The folder %1 could not be created: %2</source>
        <translation>Не вдалося створити теку %1: %2</translation>
    </message>
    <message>
        <location filename="../../run/installrun.cpp" line="237"/>
        <source>%1 is missing on the drive.</source>
        <translation>На накопичувачі немає %1.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="46"/>
        <location filename="../../image/diskimage.cpp" line="74"/>
        <source> and %1 more</source>
        <translation> і ще %1</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="48"/>
        <source>%1 entries of the image were left out: %2</source>
        <translation>Пропущено елементи образу (%1): %2</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="104"/>
        <location filename="../../boot/harddisk.cpp" line="128"/>
        <location filename="../../boot/harddisk.cpp" line="218"/>
        <location filename="../../boot/harddiskuefi.cpp" line="241"/>
        <location filename="../../boot/resources.cpp" line="93"/>
        <source>%1 could not be replaced.</source>
        <translation>Не вдалося замінити %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="34"/>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 — не той файл, який записало попереднє встановлення (його було змінено). Спершу вилучіть попереднє встановлення.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskrun.cpp" line="133"/>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Не вдалося створити резервну копію %1 у %2; нічого не змінено.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="138"/>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>В образі %1 не знайдено ядра Linux.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="140"/>
        <source>No initrd was found in the image %1.</source>
        <translation>В образі %1 не знайдено initrd.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="141"/>
        <location filename="../../image/diskimage.cpp" line="149"/>
        <location filename="../../image/diskimage.cpp" line="161"/>
        <source>Nothing was copied to %1.</source>
        <translation>На накопичувач %1 нічого не скопійовано.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="143"/>
        <source>The image may be damaged: %1</source>
        <translation>Образ, можливо, пошкоджено: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="195"/>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (ім’я, яке вийшло б за межі накопичувача або неприпустиме у Windows)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="219"/>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (шлях, довший, ніж дозволяє Windows)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="235"/>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (ім’я, яке не можна передати архіваторові)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="241"/>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (тут міститься власний файл Windows або Morva)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="278"/>
        <source>%1 (in %2, a folder Windows takes for %3, which the image also holds)</source>
        <translation>%1 (у %2, теці, яку Windows вважає за %3, яка теж є в образі)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="358"/>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (на накопичувачі є тека з такою назвою)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="603"/>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (архіватор показує цю назву зміненою, тому файл не можна видобути)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="640"/>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>Після видобування на %2 немає файлів образу (%1): %3.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="645"/>
        <source>The archive tool reported: %1</source>
        <translation>Архіватор повідомив: %1</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="703"/>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Не вдалося скопіювати ядро Linux %1 з образу до %2.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="705"/>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Не вдалося скопіювати initrd %1 з образу до %2.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="224"/>
        <source>%1 (while writing %2)</source>
        <translation>%1 (під час запису %2)</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="280"/>
        <source>The drive %1 is no longer there.</source>
        <translation>Накопичувач %1 більше недоступний.</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="115"/>
        <source>Morva is already running.</source>
        <translation>Morva вже запущено.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="23"/>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>«Перезавантажити» один раз запускає систему Morva; наступний запуск — знову Windows. У завантажувальному меню мікропрограми залишається пункт «Morva», доки Morva не видалено.
Перезавантажити зараз?</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="290"/>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Не вдалося налаштувати пункт меню завантаження Windows: bcdedit завершився з кодом %1.</translation>
    </message>
    <message>
        <location filename="../../boot/harddisk.cpp" line="301"/>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Не вдалося задати права доступу %1 так, щоб змінювати його могли лише адміністратори: %2</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="23"/>
        <source>BitLocker protects %1</source>
        <translation>BitLocker захищає %1</translation>
    </message>
    <message>
        <location filename="../../app/runquestionboxes.cpp" line="24"/>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker захищає %1. Запуск системи Morva змінює те, з чого стартує ПК, тому наступний запуск Windows може запитати ключ відновлення BitLocker. Тримайте його під рукою (він у вашому обліковому записі Microsoft або там, де ви його зберегли). Morva призупиняє захист на одне перезавантаження.
Продовжити?</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="54"/>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker захищає %1, і встановлення не підтверджено; нічого не змінено.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="73"/>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>Захист BitLocker для %1 призупинено до наступного перезавантаження.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="75"/>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Не вдалося призупинити захист BitLocker для %1 (%2): наступний запуск Windows може запитати ключ відновлення.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="77"/>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde завершився з кодом %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="91"/>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Системному розділу EFI не вдалося призначити літеру диска: %1</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="103"/>
        <source>The EFI System Partition (%1) has no free folder name for Morva&apos;s files.</source>
        <translation>На системному розділі EFI (%1) немає вільної назви теки для файлів Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="171"/>
        <source>%1 (its kernel is not signed with a key that the boot chain trusts, which Secure Boot needs)</source>
        <translation>%1 (його ядро не підписане ключем, якому довіряє ланцюжок завантаження, а цього вимагає Secure Boot)</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="199"/>
        <source>The EFI System Partition (%1) has %2 free (%3 bytes), and Morva needs %4 (%5 bytes) there for its boot files and the kernels. Nothing was changed.</source>
        <translation>На системному розділі EFI (%1) вільно %2 (%3 байтів), а Morva потрібно там %4 (%5 байтів) для завантажувальних файлів і ядер. Нічого не змінено.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="12"/>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, а ядро %1 не підписане, тому ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="18"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but with no key that the image&apos;s own shim trusts, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, і ядро %1 підписане «%2», але жодним ключем, якому довіряє власний shim образу, тож ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="22"/>
        <source>Secure Boot is on, and the kernel %1 is signed by &quot;%2&quot;, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, і ядро %1 підписане «%2», але не ключем Debian, тож ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="28"/>
        <source>Secure Boot is on, and the kernel %1 carries a signature that does not match its bytes (it was changed after signing), so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, і підпис ядра %1 не збігається з його байтами (його змінили після підписання), тож ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="35"/>
        <source>Secure Boot is on, and the kernel %1 is on the shim&apos;s list of revoked files, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, і ядро %1 є в списку відкликаних файлів shim, тож ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="47"/>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system that carries its own signed boot chain (EFI\BOOT\BOOTX64.EFI with grubx64.efi beside it) or whose kernel is signed with Debian&apos;s key.</source>
        <translation>Нічого не змінено. Вимкніть Secure Boot у налаштуваннях мікропрограми ПК, або виберіть ціль USB-диск, або виберіть систему з власним підписаним ланцюжком завантаження (EFI\BOOT\BOOTX64.EFI з grubx64.efi поруч) чи з ядром, підписаним ключем Debian.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="60"/>
        <source>it has no grubx64.efi beside EFI\BOOT\BOOTX64.EFI</source>
        <translation>поруч із EFI\BOOT\BOOTX64.EFI немає grubx64.efi</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="63"/>
        <source>its EFI\BOOT\BOOTX64.EFI is no shim (it names no vendor certificate)</source>
        <translation>його EFI\BOOT\BOOTX64.EFI не є shim (у ньому не вказано сертифікат постачальника)</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="67"/>
        <source>its grubx64.efi is not signed with a key its shim trusts</source>
        <translation>його grubx64.efi не підписаний ключем, якому довіряє його shim</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="70"/>
        <source>its GRUB would not read Morva&apos;s menu from Morva&apos;s folder on the EFI System Partition</source>
        <translation>його GRUB не прочитав би меню Morva з теки Morva на системному розділі EFI</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="73"/>
        <source>The image&apos;s own UEFI boot chain was not used (%1); Debian&apos;s signed shim and GRUB start it instead.</source>
        <translation>Власний ланцюжок завантаження UEFI образу не використано (%1); замість нього його запускають підписані shim і GRUB з Debian.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation type="vanished">Secure Boot увімкнено, а ядро %1 підписане, але не ключем Debian, тому ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <location filename="../../boot/securebootrefusal.cpp" line="41"/>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, а %1 не є ядром, яке може запустити UEFI, тому ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation type="vanished">Нічого не змінено. Вимкніть Secure Boot у налаштуваннях мікропрограми ПК, або використайте ціль «USB-накопичувач», або виберіть систему, ядро якої підписане ключем Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation type="vanished">%1 (його ядро не підписане ключем Debian, якого вимагає Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation type="vanished">На системному розділі EFI (%1) вільно %2, а Morva потрібно там %3 для завантажувальних файлів і ядер. Нічого не змінено.</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="265"/>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Не вдалося створити завантажувальний пункт мікропрограми: bcdedit не назвав нового пункту (%1).</translation>
    </message>
    <message>
        <location filename="../../boot/harddiskuefi.cpp" line="287"/>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Не вдалося налаштувати завантажувальний пункт мікропрограми: %1 %2</translation>
    </message>
    <message>
        <location filename="../../boot/ntfsnote.cpp" line="16"/>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Файли знаходяться на %1, диску NTFS: щоб знайти їх там, live-система має вміти читати NTFS. Вміє не кожна (live-системи Debian 12 не вміють); що відомо, перелічено в README.</translation>
    </message>
    <message>
        <location filename="../../boot/resources.cpp" line="29"/>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (його не вдалося відкласти для заміни, тому його збережено)</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="55"/>
        <source>it is not JSON (line %1: %2).</source>
        <translation>це не JSON (рядок %1: %2).</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="76"/>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 трапляється двічі.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogfile.cpp" line="94"/>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) трапляється двічі.</translation>
    </message>
    <message>
        <location filename="../../catalog/catalogrenewal.cpp" line="79"/>
        <source>the answer is larger than %1 bytes.</source>
        <translation>відповідь більша за %1 байтів.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="35"/>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="38"/>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="82"/>
        <source>it cannot be read: %1</source>
        <translation>його не можна прочитати: %1</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="88"/>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Каталог %1 не можна використати: %2
Morva показує замість нього власний каталог.</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="180"/>
        <source>the catalog from %1 is broken: %2</source>
        <translation>каталог з %1 пошкоджений: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="182"/>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>не вдалося отримати каталог з %1: %2</translation>
    </message>
    <message>
        <location filename="../../app/catalogsource.cpp" line="190"/>
        <source>the catalog from %1 (of %2) is not newer than the one in use (of %3).</source>
        <translation>каталог з %1 (від %2) не новіший за той, що використовується (від %3).</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="98"/>
        <source>the catalog</source>
        <translation>каталог</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="107"/>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Не вдалося отримати список контрольних сум. %1</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="118"/>
        <source>The checksum list %1 does not list %2; it names %3.</source>
        <translation>У списку контрольних сум %1 немає %2; у ньому вказано %3.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="123"/>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>Список контрольних сум %1 не містить SHA-256 для %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="137"/>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Завантаження %1 не перевірено: каталог не дає для нього контрольної суми.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="150"/>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Завантаження %1 — не опублікований образ: його SHA-256 дорівнює %2, а %3 дає %4. Файл вилучено.</translation>
    </message>
    <message>
        <location filename="../../catalog/downloadtable.cpp" line="202"/>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Завантаження %1 %2 не перевірено: каталог не дає для нього контрольної суми.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="13"/>
        <source>The catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="18"/>
        <source>an object</source>
        <translation>об&apos;єктом</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="20"/>
        <source>a list</source>
        <translation>списком</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="22"/>
        <source>a text</source>
        <translation>текстом</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="24"/>
        <source>a whole number</source>
        <translation>цілим числом</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="26"/>
        <source>a number</source>
        <translation>числом</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="28"/>
        <source>true or false</source>
        <translation>true або false</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="75"/>
        <source>%1 must be %2.</source>
        <translation>%1 має бути: %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="83"/>
        <source>%1 must be one of %2.</source>
        <translation>%1 має бути одним із: %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="90"/>
        <location filename="../../catalog/jsonschema.cpp" line="113"/>
        <source>%1 must not be empty.</source>
        <translation>%1 не має бути порожнім.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="91"/>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 має містити щонайменше %2 знаків.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="95"/>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 має містити не більше %2 знаків.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="101"/>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 не має очікуваної форми: &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="106"/>
        <source>%1 must be at least %2.</source>
        <translation>%1 має бути не менше %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="114"/>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 має містити щонайменше %2 записів.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="134"/>
        <source>%1 is missing.</source>
        <translation>%1 відсутнє.</translation>
    </message>
    <message>
        <location filename="../../catalog/jsonschema.cpp" line="149"/>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 — поле, якого каталог не знає.</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="102"/>
        <source>Reading the list of files of %1...</source>
        <translation>Читається список файлів %1...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="222"/>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (назва з керівним символом або байтами, що не є текстом; архіватору її передати не можна)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="225"/>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (назва із символом, який Windows не дозволяє, або з крапкою чи пробілом у кінці, які Windows змінює)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="228"/>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (назва, яку Windows резервує для пристрою)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="230"/>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (назва того вигляду, який Windows дає іншому файлу як коротку назву)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="243"/>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva записує туди власний файл)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="255"/>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (назва зі зворотною скісною рискою, яку Windows сприймає як папку)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="306"/>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (архіватор показує іншу назву образу так само)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="314"/>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows сприймає його як %2, який теж є в образі)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="400"/>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (туди було збережено файл, поки Morva працювала; його збережено)</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="496"/>
        <source>Checking the files written to %1...</source>
        <translation>Перевіряються файли, записані на %1...</translation>
    </message>
    <message>
        <location filename="../../image/diskimage.cpp" line="567"/>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (архіватор записав його під назвою, якої немає в списку образу; його видалено)</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="20"/>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Не вдалося прочитати завантажений файл %1: %2</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="23"/>
        <source>Checking the download…</source>
        <translation>Перевірка завантаження…</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="24"/>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Файл:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="65"/>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Завантажений файл %1 не вдалося прочитати до кінця.</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="417"/>
        <location filename="../../net/download.cpp" line="482"/>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Сервер не продовжує завантаження; завантаження починається знову з початку.</translation>
    </message>
    <message>
        <location filename="../../run/drivechecks.cpp" line="28"/>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Файлам потрібно %1 на %2, але там вільно лише %3. Звільніть місце на диску або виберіть інший.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="53"/>
        <source>Choose a USB drive</source>
        <translation>Виберіть USB-накопичувач</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="54"/>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 — диск, з якого запускається Windows; виберіть USB-накопичувач.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="58"/>
        <source>Not a USB drive</source>
        <translation>Це не USB-накопичувач</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="59"/>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 — стаціонарний диск, а не USB-накопичувач. Morva скопіює на нього файли й запише на нього завантажувальний код SYSLINUX. Однаково використати його?</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="76"/>
        <source>Drive format not supported</source>
        <translation>Формат диска не підтримується</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="77"/>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 відформатовано в %2. Відформатуйте його у FAT32 і спробуйте знову.</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="85"/>
        <location filename="../../app/targetcheck.cpp" line="110"/>
        <location filename="../../app/targetcheck.cpp" line="118"/>
        <source>Not enough space</source>
        <translation>Недостатньо місця</translation>
    </message>
    <message>
        <location filename="../../app/targetcheck.cpp" line="102"/>
        <source>File too large for FAT32</source>
        <translation>Файл завеликий для FAT32</translation>
    </message>
    <message>
        <location filename="../../run/keptaside.cpp" line="107"/>
        <source>%1 (kept as %2)</source>
        <translation>%1 (збережено як %2)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="47"/>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>записаний пункт мікропрограми %1 не є ідентифікатором, який видає bcdedit.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="54"/>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware завершився з кодом %1.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="83"/>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 не подіяло (bcdedit завершився з кодом %2).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="129"/>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>системному розділу EFI не вдалося призначити літеру диска: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uefiremoval.cpp" line="133"/>
        <source>files in %1 could not be removed.</source>
        <translation>файли в %1 не вдалося видалити.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="22"/>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 у форматі %2: багато ПК з UEFI не можуть завантажитися з нього.</translation>
    </message>
    <message>
        <location filename="../../app/drivenote.cpp" line="23"/>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>ПК з BIOS завантажуються з диска як є. Відформатований у FAT32, він завантажується й на ПК з UEFI, якщо в образі є завантажувач UEFI.</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="36"/>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Після перезавантаження виберіть USB-диск у меню завантаження ПК. %1
Перезавантажити зараз?</translation>
    </message>
    <message>
        <location filename="../../app/completionpage.cpp" line="70"/>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>Встановлення не завершено.
Збій на кроці «%1»: %2
Натисніть «Назад», щоб вибрати знову, або «Вийти», щоб закрити Morva.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="45"/>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Диск завантажується на ПК з BIOS і з UEFI.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="47"/>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Диск завантажується на ПК з BIOS, а на ПК з UEFI — лише якщо прошивка читає його файлову систему: багато читають лише FAT32.</translation>
    </message>
    <message>
        <location filename="../../boot/firmwaresentence.cpp" line="53"/>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Диск завантажується лише на ПК з BIOS: в образі немає завантажувача UEFI, тож ПК, що завантажується лише через UEFI, з нього не завантажиться.</translation>
    </message>
    <message>
        <location filename="../../app/builtincatalog.cpp" line="38"/>
        <location filename="../../app/catalogsource.cpp" line="116"/>
        <location filename="../../app/validation.cpp" line="25"/>
        <source>== Select Distribution ==</source>
        <translation>== Дистрибутив ==</translation>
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
        <translation>%1 потрібно близько %2 на %3 (%4 образу і те, що додають кластери диска по %5), але там вільно лише %6. Звільніть місце на диску або виберіть інший.</translation>
    </message>
    <message>
        <location filename="../../app/downloadroom.cpp" line="48"/>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Для завантаження %1 потрібно %2 у тимчасовій теці %3, але там вільно лише %4. Звільніть там місце і спробуйте знову.</translation>
    </message>
    <message>
        <location filename="../../image/onepass.cpp" line="172"/>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Видобуто:&lt;/b&gt; %1 з %2 файлів — %3</translation>
    </message>
    <message>
        <location filename="../../net/checksum.cpp" line="34"/>
        <location filename="../../net/checksum.cpp" line="52"/>
        <location filename="../../run/writtencheck.cpp" line="126"/>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Перевірено:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../app/progresspage.cpp" line="97"/>
        <location filename="../../app/progresspage.cpp" line="110"/>
        <location filename="../../net/download.cpp" line="395"/>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Завантажено:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location filename="../../net/download.cpp" line="484"/>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>З’єднання обірвалося після %1; завантаження продовжується з цього місця (спроба %2 з %3).</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="12"/>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="38"/>
        <source>about %1 s left</source>
        <translation>лишилося близько %1 с</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="42"/>
        <source>about %1 min left</source>
        <translation>лишилося близько %1 хв</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="43"/>
        <source>about %1 h %2 min left</source>
        <translation>лишилося близько %1 год %2 хв</translation>
    </message>
    <message>
        <location filename="../../run/sizetext.cpp" line="49"/>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="23"/>
        <source>Keep changes on the drive</source>
        <translation>Зберігати зміни на диску</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="29"/>
        <source>Room kept on the drive for the live system&apos;s changes</source>
        <translation>Місце на диску для змін live-системи</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="68"/>
        <source>Choose a USB drive first.</source>
        <translation>Спочатку виберіть USB-диск.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="70"/>
        <source>The drive has %1 free; at least %2 are needed to keep changes.</source>
        <translation>На диску вільно %1; щоб зберігати зміни, потрібно щонайменше %2.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="76"/>
        <source>Choose a CD image first: whether its live system can keep changes is read from it.</source>
        <translation>Спочатку виберіть образ CD: з нього читається, чи може його live-система зберігати зміни.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="105"/>
        <source>The live system keeps the files, programs and settings of one start for the next, in a file of the chosen size on the drive.</source>
        <translation>Live-система зберігає файли, програми й налаштування від одного запуску до наступного у файлі вибраного розміру на диску.</translation>
    </message>
    <message>
        <location filename="../../app/persistencechoice.cpp" line="107"/>
        <source>The live system keeps the files, programs and settings of one start for the next. Whether the chosen version&apos;s live system can is known once it is downloaded; the final page says so.</source>
        <translation>Live-система зберігає файли, програми й налаштування від одного запуску до наступного. Чи може це live-система вибраної версії, стане відомо після завантаження; про це скаже остання сторінка.</translation>
    </message>
    <message>
        <location filename="../../boot/ext4image.cpp" line="331"/>
        <source>No file system of %1 bytes can be made.</source>
        <translation>Не можна створити файлову систему розміром %1 байтів.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="77"/>
        <source>No room was kept for changes: %1</source>
        <translation>Місце для змін не виділено: %1</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="84"/>
        <source>No room was kept for changes: %1 is a folder.</source>
        <translation>Місце для змін не виділено: %1 — це тека.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="104"/>
        <source>Making %1 for the live system&apos;s changes</source>
        <translation>Створення %1 для змін live-системи</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="109"/>
        <source>%1 for the live system&apos;s changes could not be written: %2</source>
        <translation>Не вдалося записати %1 для змін live-системи: %2</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="146"/>
        <source>The live system keeps its changes in the existing %1 (%2), as before.</source>
        <translation>Live-система, як і раніше, зберігає зміни в наявному %1 (%2).</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="147"/>
        <source>%2 on the drive were kept for the live system&apos;s changes, in %1.</source>
        <translation>На диску виділено %2 для змін live-системи, у %1.</translation>
    </message>
    <message>
        <location filename="../../boot/persistencerun.cpp" line="150"/>
        <source>The live system is copied into memory at each start, so the drive can keep the changes.</source>
        <translation>Live-система під час кожного запуску копіюється в пам&apos;ять, щоб диск міг зберігати зміни.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="24"/>
        <source>The checksum list %1 names no file like %2.</source>
        <translation>У списку контрольних сум %1 немає файлу на зразок %2.</translation>
    </message>
    <message>
        <location filename="../../catalog/releasefile.cpp" line="26"/>
        <source>The checksum list %1 names several files like %2 (%3), so which one is meant is not clear.</source>
        <translation>У списку контрольних сум %1 є кілька файлів на зразок %2 (%3), тож незрозуміло, який мається на увазі.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="291"/>
        <location filename="../../image/bootentries.cpp" line="293"/>
        <location filename="../../image/syslinuxmenu.cpp" line="98"/>
        <source>The boot menu file %1 of the image is too large to read; the entries from it on were left out.</source>
        <translation>Файл меню завантаження %1 образу завеликий для читання; пункти починаючи з нього пропущено.</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="377"/>
        <source>%1 (it boots a kernel that is not on the CD)</source>
        <translation>%1 (завантажує ядро, якого немає на CD)</translation>
    </message>
    <message>
        <location filename="../../image/bootentries.cpp" line="379"/>
        <source>%1 (its initrd is not on the CD)</source>
        <translation>%1 (його initrd немає на CD)</translation>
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
        <translation>Меню завантаження образу містить понад %1 файлів; файли після них не прочитано.</translation>
    </message>
    <message>
        <location filename="../../image/syslinuxmenu.cpp" line="112"/>
        <source>The boot menu of the image has more than %1 lines; the lines after them were not read.</source>
        <translation>У меню завантаження образу понад %1 рядків; рядки після них не прочитано.</translation>
    </message>
    <message>
        <location filename="../../app/checkskip.cpp" line="11"/>
        <source>Skip the check</source>
        <translation>Пропустити перевірку</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="78"/>
        <source>Drive not formatted</source>
        <translation>Диск не відформатовано</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="88"/>
        <source>Format %1?</source>
        <translation>Відформатувати %1?</translation>
    </message>
    <message>
        <location filename="../../app/formatchoice.cpp" line="89"/>
        <source>Format %1 as FAT32? Every file on the drive will be erased.</source>
        <translation>Відформатувати %1 у FAT32? Усі файли на диску буде стерто.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="37"/>
        <source>%1 holds a written CD image: it will be formatted as FAT32</source>
        <translation>На %1 записано образ CD: його буде відформатовано у FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="39"/>
        <source>%1 is one of several partitions or on a GPT disk: it will get one FAT32 partition</source>
        <translation>%1 — один із кількох розділів або на диску GPT: він отримає один розділ FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="41"/>
        <source>%1 has no file system Windows can read: it will be formatted as FAT32</source>
        <translation>На %1 немає файлової системи, яку читає Windows: його буде відформатовано у FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="49"/>
        <source>%1 is %2: it will be formatted as FAT32</source>
        <translation>%1 у %2: його буде відформатовано у FAT32</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="58"/>
        <source>%1 cannot be formatted: %2</source>
        <translation>Не вдається відформатувати %1: %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="60"/>
        <source>%1 is on the disk Windows starts from; Morva formats only a USB drive.</source>
        <translation>%1 на диску, з якого запускається Windows; Morva форматує лише USB-диск.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="62"/>
        <source>%1 is on a fixed disk that is not on the USB bus; Morva formats only a USB drive.</source>
        <translation>%1 на незнімному диску не на шині USB; Morva форматує лише USB-диск.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="67"/>
        <source>%1 shares its disk with %2; Morva formats only a drive that is alone on its disk.</source>
        <translation>%1 ділить свій диск із %2; Morva форматує лише диск, що сам на своєму носії.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="71"/>
        <source>%1 has sectors of %2 bytes; Morva formats only drives with sectors of 512 bytes.</source>
        <translation>%1 має сектори по %2 байт; Morva форматує лише диски із секторами по 512 байт.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="76"/>
        <source>%1 is too small for FAT32.</source>
        <translation>%1 замалий для FAT32.</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="111"/>
        <source>%1 could not be locked for formatting (a program may have files open on it): %2</source>
        <translation>Не вдалося заблокувати %1 для форматування (можливо, програма тримає на ньому відкриті файли): %2</translation>
    </message>
    <message>
        <location filename="../../drives/stickformat.cpp" line="125"/>
        <location filename="../../drives/stickformat.cpp" line="127"/>
        <source>%1 could not be formatted: %2</source>
        <translation>Не вдалося відформатувати %1: %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="48"/>
        <source>%1 is %2; a FAT32 drive holds files of at most 4 GB.</source>
        <translation>%1 має %2; диск FAT32 вміщує файли не більше 4 ГБ.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="74"/>
        <source>The files need %1 on %2, but formatted as FAT32 it holds only %3. Choose a larger drive.</source>
        <translation>Файлам потрібно %1 на %2, але у FAT32 на ньому вміститься лише %3. Виберіть більший диск.</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="84"/>
        <source>Formatting %1 as FAT32…</source>
        <translation>Форматування %1 у FAT32…</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="96"/>
        <source>&lt;b&gt;Written:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Записано:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <location filename="../../run/formatrun.cpp" line="107"/>
        <source>%1 was formatted as FAT32 before the files were written.</source>
        <translation>%1 відформатовано у FAT32 перед записом файлів.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="84"/>
        <source>Checking the files written to %1…</source>
        <translation>Перевірка файлів, записаних на %1…</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="95"/>
        <source>%1 could not be read back: %2</source>
        <translation>Не вдалося прочитати %1 назад: %2</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="152"/>
        <source>The files on %1 were not read back: the check was skipped.</source>
        <translation>Файли на %1 не прочитано назад: перевірку пропущено.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="159"/>
        <source>The image %1 could not be read again to check %2.</source>
        <translation>Не вдалося знову прочитати образ %1 для перевірки %2.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="162"/>
        <source>%1 is not on the drive as the image has it. The drive may be faulty, or it may report more space than it has.</source>
        <translation>%1 записано на диск не так, як в образі. Диск може бути несправним або повідомляти про більший обсяг, ніж має.</translation>
    </message>
    <message>
        <location filename="../../run/writtencheck.cpp" line="167"/>
        <source>Every file written to %1 was read back and matches the image.</source>
        <translation>Кожен файл, записаний на %1, прочитано знову, і він збігається з образом.</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="9"/>
        <source>A partition for the live system?</source>
        <translation>Розділ для live-системи?</translation>
    </message>
    <message>
        <location filename="../../app/livepartitionbox.cpp" line="10"/>
        <source>This live system cannot read %1 (NTFS), so it would not find its files there. Morva can take %2 of %1&apos;s free space for a FAT32 partition of its own and put the system&apos;s files there. %1 gets the room back when Morva is removed.
Take %2 from %1 for Morva&apos;s partition?</source>
        <translation>Ця live-система не вміє читати %1 (NTFS) і не знайде там своїх файлів. Morva може взяти %2 вільного місця на %1 для власного розділу FAT32 і покласти туди файли системи. %1 отримає це місце назад, коли Morva буде видалено.
Взяти %2 від %1 для розділу Morva?</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="103"/>
        <source>diskpart could not be started.</source>
        <translation>Не вдалося запустити diskpart.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartition.cpp" line="113"/>
        <source>diskpart ended with code %1: %2</source>
        <translation>diskpart завершився з кодом %1: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="58"/>
        <source>%1 can give at most %2 for Morva&apos;s partition (it has %3 free, and Windows keeps some of it), and the live system needs %4 there. Nothing was changed.</source>
        <translation>%1 може віддати щонайбільше %2 під розділ Morva (вільно %3, і частину залишає собі Windows), а live-системі там потрібно %4. Нічого не змінено.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="64"/>
        <source>No drive letter is free for Morva&apos;s partition. Nothing was changed.</source>
        <translation>Для розділу Morva немає вільної літери диска. Нічого не змінено.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="84"/>
        <source>Morva&apos;s partition could not be made: diskpart ended, but %1 is no FAT32 drive.</source>
        <translation>Не вдалося створити розділ Morva: diskpart завершився, але %1 не є диском FAT32.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="86"/>
        <source>Morva&apos;s partition could not be made on %1: %2</source>
        <translation>Не вдалося створити розділ Morva на %1: %2</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="94"/>
        <source>The live system&apos;s files are on Morva&apos;s partition %1 (FAT32, %2), taken from %3. Removing Morva deletes it and gives %3 its room back.</source>
        <translation>Файли live-системи лежать на розділі Morva %1 (FAT32, %2), взятому в %3. Видалення Morva видаляє його і повертає місце диску %3.</translation>
    </message>
    <message>
        <location filename="../../boot/livepartitionrun.cpp" line="125"/>
        <source>Morva&apos;s partition could not be given back to %1: %2</source>
        <translation>Не вдалося повернути розділ Morva диску %1: %2</translation>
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
        <translation>Вибрати зі списку підтримуваних дистрибутивів</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="16"/>
        <source>Distribution</source>
        <translation>Зі списку</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="21"/>
        <source>Specify a disk image file to load</source>
        <translation>Вказати файл образу диска для завантаження</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="22"/>
        <source>Diskimage</source>
        <translation>Образ</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="26"/>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Вказати ядро та initrd для завантаження вручну</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="27"/>
        <source>Custom</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="36"/>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="40"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="44"/>
        <location filename="../../app/lodestrapui.ui" line="54"/>
        <source>Select the target drive to install to</source>
        <translation>Виберіть цільовий накопичувач для встановлення</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="45"/>
        <source>Drive:</source>
        <translation>Диск:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="58"/>
        <location filename="../../app/lodestrapui.ui" line="63"/>
        <source>Select the installation target type</source>
        <translation>Виберіть тип цільового пристрою</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="59"/>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="67"/>
        <source>Select the distribution version</source>
        <translation>Виберіть версію дистрибутива</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="85"/>
        <source>Select disk image file</source>
        <translation>Вибрати файл образу диска</translation>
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
        <translation>Виберіть тип образу диска</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="94"/>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Вкажіть файл образу дискети чи жорсткого диска або образу CD (ISO) для завантаження</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="101"/>
        <location filename="../../app/lodestrapui.ui" line="111"/>
        <source>Specify a kernel file to load</source>
        <translation>Вкажіть файл ядра для завантаження</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="106"/>
        <source>Select kernel file</source>
        <translation>Вибрати файл ядра</translation>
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
        <translation>Вкажіть файл initrd для завантаження</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="117"/>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="122"/>
        <source>Select initrd file</source>
        <translation>Вибрати файл initrd</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="132"/>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Вибрати файл syslinux.cfg або isolinux.cfg</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="137"/>
        <location filename="../../app/lodestrapui.ui" line="141"/>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Вкажіть параметри та опції, які буде передано ядру</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="142"/>
        <source>Options:</source>
        <translation>Опції:</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="148"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Цей &lt;b&gt;потенційно небезпечний&lt;/b&gt; параметр показує всі диски у спадному списку «Диск». Вмикайте його, лише якщо знаєте, що робите: з цим параметром встановлення, найімовірніше, не вдасться або може спричинити проблеми із завантаженням системи.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="149"/>
        <source>Show All Drives (Use with Care)</source>
        <translation>Показати всі диски (обережно)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="153"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Цей &lt;b&gt;потенційно небезпечний&lt;/b&gt; параметр форматує вибраний диск і стирає всі дані на ньому. Для звичайного USB-диска він не потрібен.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="154"/>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Форматувати диск (стирає дані)</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="204"/>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Встановлення завершено, перезавантаження</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="208"/>
        <source>3. Installing Bootloader</source>
        <translation>3. Встановлення завантажувача</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="212"/>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Видобування та копіювання файлів</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="216"/>
        <source>1. Downloading Files</source>
        <translation>1. Звантаження файлів</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="223"/>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="232"/>
        <source>Reboot Now</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="169"/>
        <source>Stop the installation and put back what it changed</source>
        <translation>Зупинити встановлення і повернути те, що воно змінило</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="170"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../../app/lodestrapui.ui" line="227"/>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Назад на першу сторінку, з попереднім вибором</translation>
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
        <translation>Щоб зберігати зміни, потрібно щонайменше %1; вибрано %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="47"/>
        <source>A FAT32 drive holds no file of %1; at most %2 can be kept for changes.</source>
        <translation>На диску FAT32 не може бути файлу розміром %1; для змін можна виділити щонайбільше %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="50"/>
        <source>At most %1 can be kept for changes.</source>
        <translation>Для змін можна виділити щонайбільше %1.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="52"/>
        <source>%1 for changes do not fit on the drive: only %2 are free there.</source>
        <translation>%1 для змін не вміщується на диск: там вільно лише %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="70"/>
        <source>The image&apos;s live system is not one that Morva can make keep its changes (Debian live, Ubuntu&apos;s casper and Fedora&apos;s dracut are).</source>
        <translation>Live-система образу не з тих, яким Morva вміє зберігати зміни (це Debian live, casper з Ubuntu і dracut з Fedora).</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="86"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory, and this PC&apos;s memory is not known.</source>
        <translation>Debian live зберігає зміни у файлі на флешці, лише коли система працює з пам&apos;яті, а обсяг пам&apos;яті цього ПК невідомий.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="88"/>
        <source>Debian live keeps changes in a file on the stick only when its system runs from memory: that needs %1 of memory, this PC has %2.</source>
        <translation>Debian live зберігає зміни у файлі на флешці, лише коли система працює з пам&apos;яті: для цього потрібно %1 пам&apos;яті, у цього ПК %2.</translation>
    </message>
    <message>
        <location filename="../../boot/persistence.cpp" line="102"/>
        <source>The drive has neither a serial number nor a label by which the live system could find its changes.</source>
        <translation>Диск не має ні серійного номера, ні мітки, за якими live-система могла б знайти свої зміни.</translation>
    </message>
</context>
<context>
    <name>resumecheck</name>
    <message>
        <location filename="../../net/resumecheck.cpp" line="49"/>
        <source>the server sent part of the file without saying which part</source>
        <translation>сервер надіслав частину файлу, не сказавши, яку</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="50"/>
        <source>the server sent the file from byte %1 on, not from byte %2 as asked</source>
        <translation>сервер надіслав файл із байта %1, а не з байта %2, як просили</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="54"/>
        <source>the file changed on the server (its ETag was %1 and is now %2)</source>
        <translation>файл на сервері змінився (його ETag був %1, а тепер %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="57"/>
        <source>the file changed on the server (it was dated %1 and is now dated %2)</source>
        <translation>файл на сервері змінився (його дата була %1, а тепер %2)</translation>
    </message>
    <message>
        <location filename="../../net/resumecheck.cpp" line="60"/>
        <source>the file changed on the server (it had %1 bytes and now has %2)</source>
        <translation>файл на сервері змінився (у ньому було %1 байтів, а тепер %2)</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <location filename="../../app/startup.cpp" line="122"/>
        <source>%1 Uninstaller</source>
        <translation>Вилучення %1</translation>
    </message>
    <message>
        <location filename="../../app/startup.cpp" line="123"/>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Програму %1 вже встановлено. Вилучити наявну версію?</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="445"/>
        <source>Uninstallation Complete</source>
        <translation>Вилучення завершено</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="446"/>
        <source>%1 has been uninstalled.</source>
        <translation>Програму %1 вилучено.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="118"/>
        <location filename="../../uninstall/uninstaller.cpp" line="171"/>
        <source>the undo script could not be started.</source>
        <translation>не вдалося запустити сценарій скасування.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="173"/>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit завершився з кодом %1.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="198"/>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>У записі про встановлення не вказано накопичувач. Нічого не вилучено.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="204"/>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>У записі про встановлення вказано накопичувач %1, якого не існує. Нічого не вилучено.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="208"/>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>У записі про встановлення вказано накопичувач %1, який не є системним диском %2. Нічого не вилучено.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="309"/>
        <source>%1 was not uninstalled</source>
        <translation>Програму %1 не вилучено</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="324"/>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 — не той файл, який записало це встановлення (його було змінено або поміщено туди чимось іншим). Нічого не вилучено. Поверніть оригінал або видаліть файл, а потім знову запустіть %2.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="342"/>
        <location filename="../../uninstall/uninstaller.cpp" line="352"/>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Не вдалося вилучити пункт меню завантаження: %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="80"/>
        <source>the Morva entry in %1</source>
        <translation>пункт Morva у %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="124"/>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit не зміг прочитати конфігурацію завантаження (він завершився з кодом %1).</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="147"/>
        <source>the folder %1 could not be made again: %2</source>
        <translation>не вдалося знову створити теку %1: %2</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="177"/>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>пункт {%1} усе ще є в меню завантаження.</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="348"/>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>пункт Morva в меню завантаження (його сценарій скасування %1 відсутній)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="377"/>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>теки образу (їхній список %1 відсутній)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="378"/>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>файли образу (їхній список %1 відсутній)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="259"/>
        <source>%1 (changed since the installation)</source>
        <translation>%1 (змінено після встановлення)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="285"/>
        <source>%1 (not written by the installation)</source>
        <translation>%1 (записано не встановленням)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="292"/>
        <source>%1 (it holds a folder the installation did not make)</source>
        <translation>%1 (у ній є тека, якої встановлення не створювало)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="408"/>
        <source>Morva&apos;s partition %1 (no drive has its serial %2 now, so nothing was deleted and %3 keeps its size)</source>
        <translation>розділ Morva %1 (жоден диск зараз не має його серійного номера %2, тому нічого не видалено і %3 зберігає свій розмір)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="415"/>
        <source>Morva&apos;s partition %1 (diskpart could not delete it and give its room back to %2: %3)</source>
        <translation>розділ Morva %1 (diskpart не зміг видалити його і повернути місце диску %2: %3)</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="440"/>
        <source> and %1 more</source>
        <translation> і ще %1</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="441"/>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 видалено не повністю</translation>
    </message>
    <message>
        <location filename="../../uninstall/uninstaller.cpp" line="442"/>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Видалення не змогло прибрати все. Залишилося: %1</translation>
    </message>
</context>
</TS>

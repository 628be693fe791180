<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>lodestrap</name>
    <message>
        <source>Hard Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB-диск</translation>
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
        <translation>Відкрити файл образу диска</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Відкрити файл ядра</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Відкрити файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Відкрити файл налаштувань завантажувача</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Ласкаво просимо до &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt; — інсталятора Live-систем Morva. Як користуватися:&lt;ol&gt;&lt;li&gt;Виберіть дистрибутив і версію для звантаження зі списку вище або вкажіть файли для завантаження вручну нижче.&lt;/li&gt;&lt;li&gt;Виберіть тип встановлення і натисніть «Гаразд», щоб почати.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; BLAG Linux And GNU — вільний дистрибутив на основі Fedora, стільниця якого складається лише з вільних програм.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Цей образ призначений лише для встановлення; як Live-система він не запускається.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; dyne:bolic — Live-система для митців і активістів із програмами для роботи зі звуком, відео та потоковим мовленням, яка запускається просто з накопичувача.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; gNewSense — вільний дистрибутив на основі Debian і Ubuntu, з якого вилучено всі невільні компоненти.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Це Live CD з поширеними утилітами; з нього також можна встановити систему на жорсткий диск.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; GNUstep Live — Live-система, яка показує стільницю GNUstep та її засоби розробки.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; Musix GNU+Linux — Live-система для музикантів із програмами для запису, редагування та створення музики.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Для випуску 1.0R4 на DVD потрібен USB-диск обсягом щонайменше 2 ГБ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; UTUTO — вільний дистрибутив з Аргентини, який збирається з початкового коду окремо для кожного сімейства процесорів.&lt;br/&gt;&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; Потрібен USB-диск обсягом щонайменше 2 ГБ.</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>У Morva немає адреси для звантаження %1 %2.</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>Не вдалося створити тимчасовий файл у %1.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Помилка встановлення</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Збій на етапі «%1»: %2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>Підготовка накопичувача</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>Копіювання файлів завантаження</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>Видобування та копіювання файлів</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>Звантаження та встановлення %1</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Вставте USB-накопичувач</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-накопичувачів не знайдено. Якщо USB-диск уже вставлено, спробуйте переформатувати його у FAT32.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Виберіть дистрибутив</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Потрібно вибрати дистрибутив для завантаження.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Виберіть файл образу диска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Потрібно вибрати файл образу диска для завантаження.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Виберіть файл ядра та/або initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Потрібно вибрати файл ядра та/або initrd для завантаження.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файл образу диска не знайдено</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Вказаний файл образу диска %1 не існує.</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Вказаний файл образу диска %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файл ядра не знайдено</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Вказаний файл ядра %1 не існує.</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Вказаний файл ядра %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файл initrd не знайдено</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Вказаний файл initrd %1 не існує.</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Вказаний файл initrd %1 — це тека, а не файл.</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>Не вказано адресу для звантаження.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>Не вдалося звантажити %1: %2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>не вдалося вилучити наявний файл %1.</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>не вдалося запустити мережеву бібліотеку.</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>Звантаження файлів, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 не є адресою HTTP, HTTPS або FTP.</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>в адресі %1 не вказано сервер.</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>не вдалося створити тимчасовий файл у %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>не вдалося записати %1.</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>кількість переспрямувань перевищила %1.</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>сервер відповів кодом %1, але не вказав нової адреси.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>сервер відповів кодом %1.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>з&apos;єднання обірвалося, отримано байтів: %1 з %2.</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>сервер %1 не знайдено.</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>не вдалося з&apos;єднатися з сервером.</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>дані не надходили протягом %1 с.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>з&apos;єднання обірвалося, отримано байтів: %1.</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>сервер відмовив у вході.</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>на сервері немає такого файлу.</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>сервер заборонив доступ до файлу.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>не вдалося перевірити сертифікат сервера.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>не вдалося прочитати довірені сертифікати, тому сертифікат сервера не вдалося перевірити.</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>не вдалося встановити захищене з&apos;єднання.</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>Не вдалося записати архіватор до %1.</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Шлях %1 містить подвійні лапки, а в шляхах Windows вони неприпустимі.</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>Не вдалося запустити архіватор: %1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>Архіватор повідомив про помилку %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Видобування файлів, зачекайте...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архів:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; 0 з %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Джерело:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Призначення:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Видобуто файлів:&lt;/b&gt; %1 з %2</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Для образу %1 не вибрано цільовий накопичувач.</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Не вдалося прочитати образ %1: це не образ CD, або його пошкоджено.</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>Образ %1, можливо, пошкоджено: %2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Ці шляхи з образу вийшли б за межі накопичувача або змінили б команду архіватора, тому їх пропущено: %1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Після перезавантаження виберіть для завантаження пункт меню Morva.%1
Перезавантажити зараз?</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>(Збій)</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>Встановлення завантажувача</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 вже існує. Перезаписати?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 вже існує. Натисніть «Yes to All», щоб перезаписати його і більше не отримувати цього запитання, «Yes», щоб вирішувати окремо для кожного файлу, або «No», щоб зберегти наявну версію. Якщо сумніваєтеся, натисніть «Yes to All».</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>У програмі немає ресурсу з назвою %1.</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Не вдалося запустити інсталятор SYSLINUX: %1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Інсталятору SYSLINUX не вдалося зробити %1 завантажувальним (код завершення %2).</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Не вдалося скопіювати %1 до %2.</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Не вдалося записати до реєстру відомості для вилучення програми.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Не вдалося створити резервну копію %1 у %2; файл залишено без змін.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Не вдалося створити пункт меню завантаження Windows: bcdedit не повідомив про новий запис.</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Не вдалося записати сценарії налаштування завантаження до %1.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Не вдалося налаштувати пункт меню завантаження Windows: %1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>Зупинити встановлення?</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>Встановлення зупинено.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>Не вдалося записати %1: на накопичувачі немає файлу повного розміру (байтів: %2).</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>Після запису %1 немає на накопичувачі.</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>встановлення зупинено.</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>передавання не завершилося.</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>розмір заголовків відповіді сервера перевищив %1 байтів.</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>не вдалося записати %1 (накопичувач заповнений?).</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>за %2 с надійшло менше ніж %1 байтів.</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>сервер заборонив доступ до файлу (%1).</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>не вдалося перемістити файл до %1: %2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>Не вдалося видалити записане: %1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Не вдалося скопіювати %1 до %2: %3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>Після копіювання на накопичувачі немає %1 повного розміру (байтів: %2).</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Не вдалося створити теку %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>На накопичувачі немає %1.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> і ще %1</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>Пропущено елементи образу (%1): %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>Не вдалося замінити %1.</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 — не той файл, який записало попереднє встановлення (його було змінено). Спершу вилучіть попереднє встановлення.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Не вдалося створити резервну копію %1 у %2; нічого не змінено.</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>В образі %1 не знайдено ядра Linux.</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>В образі %1 не знайдено initrd.</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>На накопичувач %1 нічого не скопійовано.</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>Образ, можливо, пошкоджено: %1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (ім’я, яке вийшло б за межі накопичувача або неприпустиме у Windows)</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (шлях, довший, ніж дозволяє Windows)</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (ім’я, яке не можна передати архіваторові)</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (тут міститься власний файл Windows або Morva)</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (на накопичувачі є тека з такою назвою)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (архіватор показує цю назву зміненою, тому файл не можна видобути)</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>Після видобування на %2 немає файлів образу (%1): %3.</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>Архіватор повідомив: %1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Не вдалося скопіювати ядро Linux %1 з образу до %2.</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Не вдалося скопіювати initrd %1 з образу до %2.</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1 (під час запису %2)</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>Накопичувач %1 більше недоступний.</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva вже запущено.</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>«Перезавантажити» один раз запускає систему Morva; наступний запуск — знову Windows. У завантажувальному меню мікропрограми залишається пункт «Morva», доки Morva не видалено.
Перезавантажити зараз?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Не вдалося налаштувати пункт меню завантаження Windows: bcdedit завершився з кодом %1.</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Не вдалося задати права доступу %1 так, щоб змінювати його могли лише адміністратори: %2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker захищає %1</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker захищає %1. Запуск системи Morva змінює те, з чого стартує ПК, тому наступний запуск Windows може запитати ключ відновлення BitLocker. Тримайте його під рукою (він у вашому обліковому записі Microsoft або там, де ви його зберегли). Morva призупиняє захист на одне перезавантаження.
Продовжити?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker захищає %1, і встановлення не підтверджено; нічого не змінено.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>Захист BitLocker для %1 призупинено до наступного перезавантаження.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Не вдалося призупинити захист BitLocker для %1 (%2): наступний запуск Windows може запитати ключ відновлення.</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde завершився з кодом %1</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Системному розділу EFI не вдалося призначити літеру диска: %1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, а ядро %1 не підписане, тому ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, а ядро %1 підписане, але не ключем Debian, тому ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot увімкнено, а %1 не є ядром, яке може запустити UEFI, тому ПК відмовиться його запускати.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>Нічого не змінено. Вимкніть Secure Boot у налаштуваннях мікропрограми ПК, або використайте ціль «USB-накопичувач», або виберіть систему, ядро якої підписане ключем Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1 (його ядро не підписане ключем Debian, якого вимагає Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>На системному розділі EFI (%1) вільно %2, а Morva потрібно там %3 для завантажувальних файлів і ядер. Нічого не змінено.</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Не вдалося створити завантажувальний пункт мікропрограми: bcdedit не назвав нового пункту (%1).</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Не вдалося налаштувати завантажувальний пункт мікропрограми: %1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Файли знаходяться на %1, диску NTFS: щоб знайти їх там, live-система має вміти читати NTFS. Вміє не кожна (live-системи Debian 12 не вміють); що відомо, перелічено в README.</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (його не вдалося відкласти для заміни, тому його збережено)</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>це не JSON (рядок %1: %2).</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 трапляється двічі.</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) трапляється двічі.</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>відповідь більша за %1 байтів.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашня сторінка:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Опис:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Примітки щодо встановлення:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>його не можна прочитати: %1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Каталог %1 не можна використати: %2
Morva показує замість нього власний каталог.</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>каталог з %1 пошкоджений: %2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>не вдалося отримати каталог з %1: %2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Не вдалося отримати список контрольних сум. %1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>Список контрольних сум %1 не містить SHA-256 для %2.</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Завантаження %1 не перевірено: каталог не дає для нього контрольної суми.</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Завантаження %1 — не опублікований образ: його SHA-256 дорівнює %2, а %3 дає %4. Файл вилучено.</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Завантаження %1 %2 не перевірено: каталог не дає для нього контрольної суми.</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>об&apos;єктом</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>списком</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текстом</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>цілим числом</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>числом</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true або false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 має бути: %2.</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 має бути одним із: %2.</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 не має бути порожнім.</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 має містити щонайменше %2 знаків.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 має містити не більше %2 знаків.</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 не має очікуваної форми: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 має бути не менше %2.</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 має містити щонайменше %2 записів.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 відсутнє.</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 — поле, якого каталог не знає.</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>Читається список файлів %1...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (назва з керівним символом або байтами, що не є текстом; архіватору її передати не можна)</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (назва із символом, який Windows не дозволяє, або з крапкою чи пробілом у кінці, які Windows змінює)</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (назва, яку Windows резервує для пристрою)</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (назва того вигляду, який Windows дає іншому файлу як коротку назву)</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva записує туди власний файл)</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (назва зі зворотною скісною рискою, яку Windows сприймає як папку)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (архіватор показує іншу назву образу так само)</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows сприймає його як %2, який теж є в образі)</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (туди було збережено файл, поки Morva працювала; його збережено)</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>Перевіряються файли, записані на %1...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (архіватор записав його під назвою, якої немає в списку образу; його видалено)</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Не вдалося прочитати завантажений файл %1: %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Перевірка завантаження…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Файл:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Завантажений файл %1 не вдалося прочитати до кінця.</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Сервер не продовжує завантаження; завантаження починається знову з початку.</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Файлам потрібно %1 на %2, але там вільно лише %3. Звільніть місце на диску або виберіть інший.</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>Виберіть USB-накопичувач</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 — диск, з якого запускається Windows; виберіть USB-накопичувач.</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>Це не USB-накопичувач</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 — стаціонарний диск, а не USB-накопичувач. Morva скопіює на нього файли й запише на нього завантажувальний код SYSLINUX. Однаково використати його?</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>Формат диска не підтримується</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 відформатовано в %2. Відформатуйте його у FAT32 і спробуйте знову.</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>Недостатньо місця</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1 (збережено як %2)</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>записаний пункт мікропрограми %1 не є ідентифікатором, який видає bcdedit.</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware завершився з кодом %1.</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 не подіяло (bcdedit завершився з кодом %2).</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>системному розділу EFI не вдалося призначити літеру диска: %1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>файли в %1 не вдалося видалити.</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 у форматі %2: багато ПК з UEFI не можуть завантажитися з нього.</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>ПК з BIOS завантажуються з диска як є. Відформатований у FAT32, він завантажується й на ПК з UEFI, якщо в образі є завантажувач UEFI.</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Після перезавантаження виберіть USB-диск у меню завантаження ПК. %1
Перезавантажити зараз?</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>Встановлення не завершено.
Збій на кроці «%1»: %2
Натисніть «Назад», щоб вибрати знову, або «Вийти», щоб закрити Morva.</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Диск завантажується на ПК з BIOS і з UEFI.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Диск завантажується на ПК з BIOS, а на ПК з UEFI — лише якщо прошивка читає його файлову систему: багато читають лише FAT32.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Диск завантажується лише на ПК з BIOS: в образі немає завантажувача UEFI, тож ПК, що завантажується лише через UEFI, з нього не завантажиться.</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Дистрибутив ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Версія ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 потрібно близько %2 на %3 (%4 образу і те, що додають кластери диска по %5), але там вільно лише %6. Звільніть місце на диску або виберіть інший.</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Для завантаження %1 потрібно %2 у тимчасовій теці %3, але там вільно лише %4. Звільніть там місце і спробуйте знову.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Видобуто:&lt;/b&gt; %1 з %2 файлів — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Перевірено:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Завантажено:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>З’єднання обірвалося після %1; завантаження продовжується з цього місця (спроба %2 з %3).</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>лишилося близько %1 с</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>лишилося близько %1 хв</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>лишилося близько %1 год %2 хв</translation>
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
        <translation>Вибрати зі списку підтримуваних дистрибутивів</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Зі списку</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Вказати файл образу диска для завантаження</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>Образ</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Вказати ядро та initrd для завантаження вручну</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Виберіть цільовий накопичувач для встановлення</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Диск:</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Виберіть тип цільового пристрою</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Виберіть версію дистрибутива</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Вибрати файл образу диска</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Виберіть тип образу диска</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Вкажіть файл образу дискети чи жорсткого диска або образу CD (ISO) для завантаження</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Вкажіть файл ядра для завантаження</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Вибрати файл ядра</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>Ядро:</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Вкажіть файл initrd для завантаження</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Вибрати файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Вибрати файл syslinux.cfg або isolinux.cfg</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Вкажіть параметри та опції, які буде передано ядру</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опції:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Цей &lt;b&gt;потенційно небезпечний&lt;/b&gt; параметр показує всі диски у спадному списку «Диск». Вмикайте його, лише якщо знаєте, що робите: з цим параметром встановлення, найімовірніше, не вдасться або може спричинити проблеми із завантаженням системи.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>Показати всі диски (обережно)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Цей &lt;b&gt;потенційно небезпечний&lt;/b&gt; параметр форматує вибраний диск і стирає всі дані на ньому. Для звичайного USB-диска він не потрібен.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Форматувати диск (стирає дані)</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Встановлення завершено, перезавантаження</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Встановлення завантажувача</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Видобування та копіювання файлів</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Звантаження файлів</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>Зупинити встановлення і повернути те, що воно змінило</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Назад на першу сторінку, з попереднім вибором</translation>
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
        <translation>Вилучення %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Програму %1 вже встановлено. Вилучити наявну версію?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Вилучення завершено</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Програму %1 вилучено.</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>не вдалося запустити сценарій скасування.</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit завершився з кодом %1.</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>У записі про встановлення не вказано накопичувач. Нічого не вилучено.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>У записі про встановлення вказано накопичувач %1, якого не існує. Нічого не вилучено.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>У записі про встановлення вказано накопичувач %1, який не є системним диском %2. Нічого не вилучено.</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>Програму %1 не вилучено</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 — не той файл, який записало це встановлення (його було змінено або поміщено туди чимось іншим). Нічого не вилучено. Поверніть оригінал або видаліть файл, а потім знову запустіть %2.</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Не вдалося вилучити пункт меню завантаження: %1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>пункт Morva у %1</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit не зміг прочитати конфігурацію завантаження (він завершився з кодом %1).</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>пункт {%1} усе ще є в меню завантаження.</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>пункт Morva в меню завантаження (його сценарій скасування %1 відсутній)</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>теки образу (їхній список %1 відсутній)</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>файли образу (їхній список %1 відсутній)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> і ще %1</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 видалено не повністю</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Видалення не змогло прибрати все. Залишилося: %1</translation>
    </message>
</context>
</TS>

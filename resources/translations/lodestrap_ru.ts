<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Открыть файл образа диска</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Открыть файл ядра</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Открыть файл initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Открыть файл конфигурации загрузчика</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Добро пожаловать в &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt; — установщик загрузочных Live-систем Morva. Порядок работы:&lt;ol&gt;&lt;li&gt;Выберите дистрибутив и версию для скачивания в списке выше или укажите загружаемые файлы вручную ниже.&lt;/li&gt;&lt;li&gt;Выберите тип установки и нажмите «ОК», чтобы начать установку.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Домашняя страница:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; BLAG Linux And GNU — свободный дистрибутив на основе Fedora, рабочий стол которого состоит только из свободных программ.&lt;br/&gt;&lt;b&gt;Примечания по установке:&lt;/b&gt; Этот образ предназначен только для установки; как Live-система он не запускается.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашняя страница:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; dyne:bolic — Live-система для художников и активистов с программами для работы со звуком, видео и потоковым вещанием, которая запускается прямо с накопителя.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Домашняя страница:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; gNewSense — свободный дистрибутив на основе Debian и Ubuntu, из которого удалены все несвободные компоненты.&lt;br/&gt;&lt;b&gt;Примечания по установке:&lt;/b&gt; Это Live CD с распространёнными утилитами; с него также можно установить систему на жёсткий диск.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашняя страница:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; GNUstep Live — Live-система, которая показывает рабочий стол GNUstep и его средства разработки.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Домашняя страница:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; Musix GNU+Linux — Live-система для музыкантов с программами для записи, редактирования и сочинения музыки.&lt;br/&gt;&lt;b&gt;Примечания по установке:&lt;/b&gt; Для выпуска 1.0R4 на DVD нужен USB-диск объёмом не менее 2 ГБ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Домашняя страница:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; UTUTO — свободный дистрибутив из Аргентины, который собирается из исходного кода отдельно для каждого семейства процессоров.&lt;br/&gt;&lt;b&gt;Примечания по установке:&lt;/b&gt; Нужен USB-диск объёмом не менее 2 ГБ.</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>В Morva нет адреса для скачивания %1 %2.</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>Не удалось создать временный файл в %1.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Сбой на этапе «%1»: %2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>Подготовка накопителя</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>Копирование файлов загрузки</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>Извлечение и копирование файлов</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>Скачивание и установка %1</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Вставьте USB-накопитель</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB-накопители не найдены. Если USB-диск уже вставлен, попробуйте переформатировать его в FAT32.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Выберите дистрибутив</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Необходимо выбрать дистрибутив для загрузки.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Выберите файл образа диска</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Необходимо выбрать файл образа диска для загрузки.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Выберите файл ядра и/или initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Необходимо выбрать файл ядра и/или initrd для загрузки.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Файл образа диска не найден</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Указанный файл образа диска %1 не существует.</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Указанный файл образа диска %1 — это папка, а не файл.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Файл ядра не найден</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Указанный файл ядра %1 не существует.</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Указанный файл ядра %1 — это папка, а не файл.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Файл initrd не найден</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Указанный файл initrd %1 не существует.</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Указанный файл initrd %1 — это папка, а не файл.</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>Не указан адрес для скачивания.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>Не удалось скачать %1: %2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>не удалось удалить уже существующий файл %1.</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>не удалось запустить сетевую библиотеку.</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>Скачивание файлов, подождите...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Источник:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Назначение:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 не является адресом HTTP, HTTPS или FTP.</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>в адресе %1 не указан сервер.</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>не удалось создать временный файл в %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>не удалось записать %1.</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>число перенаправлений превысило %1.</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>сервер ответил кодом %1, но не указал новый адрес.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>сервер ответил кодом %1.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>соединение прервалось, получено байт: %1 из %2.</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>сервер %1 не найден.</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>не удалось подключиться к серверу.</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>данные не поступали в течение %1 с.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>соединение прервалось, получено байт: %1.</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>сервер отказал во входе.</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>на сервере нет такого файла.</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>сервер запретил доступ к файлу.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>не удалось проверить сертификат сервера.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>не удалось прочитать доверенные сертификаты, поэтому сертификат сервера не удалось проверить.</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>не удалось установить защищённое соединение.</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>Не удалось записать архиватор в %1.</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Путь %1 содержит двойную кавычку, а в путях Windows она недопустима.</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>Не удалось запустить архиватор: %1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>Архиватор сообщил об ошибке %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Извлечение файлов, подождите...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Архив:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Источник:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Назначение:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Извлечено файлов:&lt;/b&gt; 0 из %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Источник:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Назначение:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Извлечено файлов:&lt;/b&gt; %1 из %2</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Для образа %1 не выбран целевой накопитель.</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Не удалось прочитать образ %1: это не образ CD, или он повреждён.</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>Образ %1, возможно, повреждён: %2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Эти пути из образа вышли бы за пределы накопителя или изменили бы команду архиватора, поэтому они пропущены: %1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>После перезагрузки выберите для загрузки пункт меню Morva.%1
Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>(Сбой)</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>Установка загрузчика</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Файл %1 уже существует. Нажмите «Yes to All», чтобы перезаписать его и больше не получать этот вопрос, «Yes», чтобы решать отдельно для каждого файла, или «No», чтобы сохранить имеющуюся версию. Если сомневаетесь, нажмите «Yes to All».</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>В программе нет ресурса с именем %1.</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Не удалось запустить установщик SYSLINUX: %1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Установщику SYSLINUX не удалось сделать %1 загрузочным (код завершения %2).</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Не удалось скопировать %1 в %2.</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Не удалось записать в реестр сведения для удаления программы.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Не удалось создать резервную копию %1 в %2; файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Не удалось создать пункт меню загрузки Windows: bcdedit не сообщил о новой записи.</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Не удалось записать сценарии настройки загрузки в %1.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Не удалось настроить пункт меню загрузки Windows: %1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>Остановить установку?</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>Установка остановлена.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>Не удалось записать %1: на накопителе нет файла полного размера (%2 байт).</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>После записи %1 отсутствует на накопителе.</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>установка остановлена.</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>передача не завершилась.</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>размер заголовков ответа сервера превысил %1 байт.</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>не удалось записать %1 (накопитель заполнен?).</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>за %2 с поступило менее %1 байт.</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>сервер запретил доступ к файлу (%1).</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>не удалось переместить файл в %1: %2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>Не удалось удалить записанное: %1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Не удалось скопировать %1 в %2: %3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>После копирования на накопителе нет %1 полного размера (%2 байт).</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>На накопителе отсутствует %1.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>Пропущены элементы образа (%1): %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>Не удалось заменить %1.</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 — не тот файл, который записала предыдущая установка (он был изменён). Сначала удалите предыдущую установку.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Не удалось создать резервную копию %1 в %2; ничего не изменено.</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>В образе %1 не найдено ядро Linux.</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>В образе %1 не найден initrd.</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>На накопитель %1 ничего не скопировано.</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>Образ, возможно, повреждён: %1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (имя, которое вышло бы за пределы накопителя или недопустимо в Windows)</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (путь длиннее, чем допускает Windows)</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (имя, которое нельзя передать архиватору)</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (здесь находится собственный файл Windows или Morva)</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (на накопителе есть папка с таким именем)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (архиватор показывает это имя изменённым, поэтому файл нельзя извлечь)</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>После извлечения на %2 отсутствуют файлы образа (%1): %3.</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>Архиватор сообщил: %1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Не удалось скопировать ядро Linux %1 из образа в %2.</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Не удалось скопировать initrd %1 из образа в %2.</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1 (при записи %2)</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>Накопитель %1 больше недоступен.</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva уже запущена.</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>«Перезагрузить» один раз запускает систему Morva; следующий запуск — снова Windows. В загрузочном меню прошивки остаётся пункт «Morva», пока Morva не удалена.
Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Не удалось настроить пункт меню загрузки Windows: bcdedit завершился с кодом %1.</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Не удалось задать права доступа %1 так, чтобы изменять его могли только администраторы: %2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker защищает %1</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker защищает %1. Запуск системы Morva меняет то, с чего стартует ПК, поэтому следующий запуск Windows может запросить ключ восстановления BitLocker. Держите его под рукой (он в вашей учётной записи Microsoft или там, где вы его сохранили). Morva приостанавливает защиту на одну перезагрузку.
Продолжить?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker защищает %1, и установка не подтверждена; ничего не изменено.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>Защита BitLocker для %1 приостановлена до следующей перезагрузки.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Не удалось приостановить защиту BitLocker для %1 (%2): следующий запуск Windows может запросить ключ восстановления.</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde завершился с кодом %1</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Системному разделу EFI не удалось назначить букву диска: %1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot включён, а ядро %1 не подписано, поэтому ПК откажется его запускать.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot включён, а ядро %1 подписано, но не ключом Debian, поэтому ПК откажется его запускать.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot включён, а %1 не является ядром, которое может запустить UEFI, поэтому ПК откажется его запускать.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>Ничего не изменено. Выключите Secure Boot в настройках прошивки ПК, или используйте цель «USB-накопитель», или выберите систему, ядро которой подписано ключом Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1 (его ядро не подписано ключом Debian, которого требует Secure Boot)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>На системном разделе EFI (%1) свободно %2, а Morva нужно там %3 для загрузочных файлов и ядер. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Не удалось создать загрузочный пункт прошивки: bcdedit не назвал нового пункта (%1).</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Не удалось настроить загрузочный пункт прошивки: %1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Файлы находятся на %1, диске NTFS: чтобы найти их там, live-система должна уметь читать NTFS. Умеет не каждая (live-системы Debian 12 не умеют); что известно, перечислено в README.</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (его не удалось отложить для замены, поэтому он сохранён)</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>это не JSON (строка %1: %2).</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 встречается дважды.</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) встречается дважды.</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>ответ больше %1 байт.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Домашняя страница:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Описание:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Примечания по установке:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>его нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Каталог %1 нельзя использовать: %2
Morva показывает вместо него свой каталог.</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>каталог с %1 повреждён: %2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>не удалось получить каталог с %1: %2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Не удалось получить список контрольных сумм. %1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>Список контрольных сумм %1 не содержит SHA-256 для %2.</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Загрузка %1 не проверена: каталог не даёт для неё контрольной суммы.</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Загрузка %1 — не опубликованный образ: её SHA-256 равна %2, а %3 даёт %4. Файл удалён.</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Загрузка %1 %2 не проверена: каталог не даёт для неё контрольной суммы.</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объектом</translation>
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
        <translation>целым числом</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>числом</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 должно быть: %2.</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 должно быть одним из: %2.</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 не должно быть пустым.</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 должно содержать не менее %2 знаков.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 должно содержать не более %2 знаков.</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 не имеет ожидаемой формы: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 должно быть не меньше %2.</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 должно содержать не менее %2 записей.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 отсутствует.</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 — поле, которого каталог не знает.</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>Читается список файлов %1...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (имя с управляющим символом или байтами, не являющимися текстом; архиватору его передать нельзя)</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (имя с символом, который Windows не допускает, или с точкой или пробелом в конце, которые Windows изменяет)</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (имя, которое Windows резервирует для устройства)</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (имя того вида, который Windows даёт другому файлу как короткое имя)</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva записывает туда собственный файл)</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (имя с обратной косой чертой, которую Windows принимает за папку)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (архиватор показывает другое имя образа так же)</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows принимает его за %2, который тоже есть в образе)</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (туда был сохранён файл, пока Morva работала; он сохранён)</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>Проверяются файлы, записанные на %1...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (архиватор записал его под именем, которого нет в списке образа; он удалён)</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Не удалось прочитать загруженный файл %1: %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Проверка загрузки…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Файл:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Загруженный файл %1 не удалось прочитать до конца.</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Сервер не продолжает загрузки; загрузка начинается заново с начала.</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Файлам нужно %1 на %2, но там свободно только %3. Освободите место на диске или выберите другой.</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>Выберите USB-накопитель</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 — диск, с которого запускается Windows; выберите USB-накопитель.</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>Это не USB-накопитель</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 — стационарный диск, а не USB-накопитель. Morva скопирует на него файлы и запишет на него загрузочный код SYSLINUX. Всё равно использовать его?</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>Формат диска не поддерживается</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 отформатирован в %2. Отформатируйте его в FAT32 и попробуйте снова.</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>Недостаточно места</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1 (сохранён как %2)</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>записанный пункт прошивки %1 не является идентификатором, который выдаёт bcdedit.</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware завершился с кодом %1.</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 не подействовало (bcdedit завершился с кодом %2).</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>системному разделу EFI не удалось назначить букву диска: %1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>файлы в %1 не удалось удалить.</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 в формате %2: многие ПК с UEFI не могут загрузиться с него.</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>ПК с BIOS загружаются с диска как есть. Отформатированный в FAT32, он загружается и на ПК с UEFI, если в образе есть загрузчик UEFI.</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>После перезагрузки выберите USB-диск в загрузочном меню ПК. %1
Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>Установка не завершена.
Сбой на шаге «%1»: %2
Нажмите «Назад», чтобы выбрать заново, или «Выход», чтобы закрыть Morva.</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Диск загружается на ПК с BIOS и с UEFI.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Диск загружается на ПК с BIOS, а на ПК с UEFI — только если прошивка читает его файловую систему: многие читают только FAT32.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Диск загружается только на ПК с BIOS: в образе нет загрузчика UEFI, поэтому ПК, который загружается только через UEFI, с него не загрузится.</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Дистрибутив ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Версия ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 нужно около %2 на %3 (%4 образа и то, что добавляют кластеры диска по %5), но там свободно только %6. Освободите место на диске или выберите другой.</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Для загрузки %1 нужно %2 во временной папке %3, но там свободно только %4. Освободите там место и попробуйте снова.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Извлечено:&lt;/b&gt; %1 из %2 файлов — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Проверено:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Скачано:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>Соединение оборвалось после %1; загрузка продолжается с этого места (попытка %2 из %3).</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>осталось около %1 с</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>осталось около %1 мин</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>осталось около %1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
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
        <translation>Выбрать из списка поддерживаемых дистрибутивов</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Из списка</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Указать файл образа диска для загрузки</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>Образ</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Указать ядро и initrd для загрузки вручную</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Выберите целевой накопитель для установки</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Диск:</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Выберите тип целевого устройства</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Выберите версию дистрибутива</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Выбрать файл образа диска</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Выберите тип образа диска</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Укажите файл образа дискеты или жёсткого диска либо образа CD (ISO) для загрузки</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Укажите файл ядра для загрузки</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Выбрать файл ядра</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>Ядро:</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Укажите файл initrd для загрузки</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Выбрать файл initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Выбрать файл syslinux.cfg или isolinux.cfg</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Укажите параметры и опции, передаваемые ядру</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опции:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Этот &lt;b&gt;потенциально опасный&lt;/b&gt; параметр показывает все диски в раскрывающемся списке «Диск». Включайте его, только если знаете, что делаете: с этим параметром установка, скорее всего, не удастся или может привести к проблемам с загрузкой системы.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>Показать все диски (осторожно)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Этот &lt;b&gt;потенциально опасный&lt;/b&gt; параметр форматирует выбранный диск и стирает все данные на нём. Для обычного USB-диска он не нужен.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Форматировать диск (сотрёт всё)</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Установка завершена, перезагрузка</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Установка загрузчика</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Извлечение и копирование файлов</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Скачивание файлов</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>Остановить установку и вернуть то, что она изменила</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Назад на первую страницу, с прежним выбором</translation>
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
        <translation>Удаление %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>Программа %1 уже установлена. Удалить существующую версию?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Удаление завершено</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Программа %1 удалена.</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>не удалось запустить сценарий отмены.</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit завершился с кодом %1.</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>В записи об установке не указан накопитель. Ничего не удалено.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>В записи об установке указан накопитель %1, которого не существует. Ничего не удалено.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>В записи об установке указан накопитель %1, который не является системным диском %2. Ничего не удалено.</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>Программа %1 не удалена</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 — не тот файл, который записала эта установка (он был изменён или помещён туда чем-то другим). Ничего не удалено. Верните исходный файл на место или удалите этот файл, затем снова запустите %2.</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Не удалось удалить пункт меню загрузки: %1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>пункт Morva в %1</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit не смог прочитать конфигурацию загрузки (он завершился с кодом %1).</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>пункт {%1} всё ещё есть в меню загрузки.</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>пункт Morva в меню загрузки (его сценарий отмены %1 отсутствует)</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>папки образа (их список %1 отсутствует)</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>файлы образа (их список %1 отсутствует)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 удалён не полностью</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Удаление не смогло убрать всё. Осталось: %1</translation>
    </message>
</context>
</TS>

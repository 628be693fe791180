<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>lodestrap</name>
    <message>
        <source>Hard Disk</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>软盘</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>打开磁盘映像文件</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>打开内核文件</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>打开 initrd 文件</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>打开引导程序配置文件</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>欢迎使用 &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;，即 Morva Live 系统引导安装程序。用法：&lt;ol&gt;&lt;li&gt;从上方列表中选择要下载的发行版和版本，或在下方手动指定要加载的文件。&lt;/li&gt;&lt;li&gt;选择安装类型，然后按“确定”开始安装。&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;主页：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;简介：&lt;/b&gt;BLAG Linux And GNU 是基于 Fedora 的自由发行版，其桌面完全由自由软件构成。&lt;br/&gt;&lt;b&gt;安装说明：&lt;/b&gt;此映像仅用于安装，不能作为 Live 系统运行。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;主页：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;简介：&lt;/b&gt;dyne:bolic 是面向艺术家和社会活动人士的 Live 系统，带有音频、视频和流媒体软件，可直接从驱动器运行。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;主页：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;简介：&lt;/b&gt;gNewSense 是基于 Debian 和 Ubuntu 的自由发行版，已去除所有非自由组件。&lt;br/&gt;&lt;b&gt;安装说明：&lt;/b&gt;这是一张带有常用工具的 Live CD，也可以将系统安装到硬盘上。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;主页：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;简介：&lt;/b&gt;GNUstep Live 是展示 GNUstep 桌面及其开发工具的 Live 系统。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;主页：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;简介：&lt;/b&gt;Musix GNU+Linux 是面向音乐人的 Live 系统，带有录音、编辑和作曲软件。&lt;br/&gt;&lt;b&gt;安装说明：&lt;/b&gt;1.0R4 DVD 版本需要至少 2 GB 的 U 盘。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;主页：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;简介：&lt;/b&gt;UTUTO 是阿根廷制作的自由发行版，针对每个处理器系列从源代码构建。&lt;br/&gt;&lt;b&gt;安装说明：&lt;/b&gt;需要至少 2 GB 的 U 盘。</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>Morva 没有 %1 %2 的下载。</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>无法在 %1 中创建临时文件。</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>“%1”失败：%2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>准备驱动器</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>复制引导文件</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>解压并复制文件</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>下载并安装 %1</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>请插入 U 盘</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>未找到 U 盘。如果您已经插入了 U 盘，请尝试将其重新格式化为 FAT32。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>请选择发行版</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>您必须选择要加载的发行版。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>请选择磁盘映像文件</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>您必须选择要加载的磁盘映像文件。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>请选择内核和/或 initrd 文件</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>您必须选择要加载的内核和/或 initrd 文件。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>未找到磁盘映像文件</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>指定的磁盘映像文件 %1 不存在。</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>指定的磁盘映像文件 %1 是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>未找到内核文件</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>指定的内核文件 %1 不存在。</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>指定的内核文件 %1 是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>未找到 initrd 文件</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>指定的 initrd 文件 %1 不存在。</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>指定的 initrd 文件 %1 是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>未提供下载地址。</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>下载 %1 失败：%2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>无法删除已存在的文件 %1。</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>无法启动网络库。</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>正在下载文件，请稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;来源：&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;目标：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 不是 HTTP、HTTPS 或 FTP 地址。</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>%1 未指明服务器。</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>无法在 %1 中创建临时文件。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>服务器重定向超过 %1 次。</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>服务器返回 %1，但未给出新地址。</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>服务器返回 %1。</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>连接在收到 %1/%2 字节后中断。</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>找不到服务器 %1。</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>%1 秒内未收到任何数据。</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>连接在收到 %1 字节后中断。</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>服务器拒绝登录。</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>服务器上没有该文件。</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>服务器拒绝访问该文件。</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>无法验证服务器的证书。</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>无法读取受信任的证书，因此无法验证服务器的证书。</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>无法建立安全连接。</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>无法将解压工具写入 %1。</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>路径 %1 含有双引号，而 Windows 路径中不能有双引号。</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>无法启动解压工具：%1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>解压工具报告错误 %1。</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>正在解压文件，请稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;压缩包：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;来源：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;目标：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;已解压：&lt;/b&gt; 0/%1 个文件</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;来源：&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;目标：&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;已解压：&lt;/b&gt; %1/%2 个文件</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>未给映像 %1 选择目标驱动器。</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>无法读取映像 %1：它不是 CD 映像，或已损坏。</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>映像 %1 可能已损坏：%2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>映像中的以下路径会超出驱动器范围或改变解压工具的命令，因此已跳过：%1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>重新启动后，请选择 Morva 菜单项进行引导。%1
现在重新启动吗？</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>（失败）</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>安装引导程序</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>文件 %1 已存在。按“Yes to All”覆盖该文件且不再询问，按“Yes”逐个决定是否覆盖文件，按“No”保留现有版本。如果拿不准，请按“Yes to All”。</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>程序中没有名为 %1 的资源。</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>无法启动 SYSLINUX 安装程序：%1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>SYSLINUX 安装程序无法使 %1 可引导（退出代码 %2）。</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>无法将 %1 复制到 %2。</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>无法将卸载信息写入注册表。</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>无法将 %1 备份到 %2；该文件保持不变。</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>无法创建 Windows 启动菜单项：bcdedit 未给出新条目。</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>无法将启动配置脚本写入 %1。</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>无法设置 Windows 启动菜单项：%1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>要停止安装吗？</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>安装已停止。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>无法写入 %1：驱动器上的该文件不足 %2 字节。</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>写入后，驱动器上找不到 %1。</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>安装已停止。</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>传输未能完成。</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>服务器响应开头的头部行超过了 %1 字节。</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>无法写入 %1（驱动器是否已满？）。</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>%2 秒内收到的数据不足 %1 字节。</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>服务器拒绝访问该文件（%1）。</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>无法将文件移动到 %1：%2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>以下内容未能删除：%1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>无法将 %1 复制到 %2：%3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>复制后，驱动器上的 %1 不足 %2 字节。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>驱动器上缺少 %1。</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 及其他 %1 项</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>映像中有 %1 个条目被跳过：%2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>无法替换 %1。</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 不是先前的安装所写入的文件（它已被更改）。请先删除先前的安装。</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>无法将 %1 备份到 %2；未做任何更改。</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>在映像 %1 中未找到 Linux 内核。</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>在映像 %1 中未找到 initrd。</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>未向 %1 复制任何内容。</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>映像可能已损坏：%1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1（该名称会超出驱动器范围，或不被 Windows 接受）</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1（路径长度超出 Windows 的限制）</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1（该名称无法传给解压工具）</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1（Windows 或 Morva 在此处有自己的文件）</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1（驱动器上已有同名文件夹）</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1（解压工具显示的该名称已被更改，因此无法解压）</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>解压后，映像中有 %1 个文件不在 %2 上：%3。</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>解压工具报告：%1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>无法将映像中的 Linux 内核 %1 复制到 %2。</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>无法将映像中的 initrd %1 复制到 %2。</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1（写入 %2 时）</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>驱动器 %1 已不存在。</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva 已在运行。</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>“立即重启”会启动一次 Morva 的系统;之后的启动又是 Windows。固件的启动菜单会保留“Morva”项,直到卸载 Morva。
立即重启?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>无法设置 Windows 启动菜单项：bcdedit 以代码 %1 结束。</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>无法设置 %1 的访问权限，使只有管理员才能更改它：%2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker 正在保护 %1</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker 正在保护 %1。启动 Morva 的系统会改变电脑启动时使用的内容,因此下次启动 Windows 时可能会要求输入 BitLocker 恢复密钥。请准备好它(在您的 Microsoft 帐户中或您保存它的地方)。Morva 会在一次重启期间暂停保护。
继续吗?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker 正在保护 %1,且安装未被确认;未做任何更改。</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>%1 的 BitLocker 保护已暂停,直到下次重启。</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>无法暂停 %1 的 BitLocker 保护(%2):下次启动 Windows 时可能会要求输入恢复密钥。</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde 以代码 %1 结束</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>无法为 EFI 系统分区分配驱动器号:%1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot 已开启,而内核 %1 未签名,因此电脑会拒绝启动它。</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot 已开启,内核 %1 虽已签名,但不是用 Debian 的密钥签名的,因此电脑会拒绝启动它。</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot 已开启,而 %1 不是 UEFI 能够启动的内核,因此电脑会拒绝启动它。</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>未做任何更改。请在电脑的固件设置中关闭 Secure Boot,或使用 USB 驱动器目标,或选择内核由 Debian 密钥签名的系统。</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1(其内核未使用 Secure Boot 所要求的 Debian 密钥签名)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>EFI 系统分区(%1)有 %2 可用空间,而 Morva 的启动文件和内核需要 %3。未做任何更改。</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>无法创建固件启动项:bcdedit 没有给出新的项(%1)。</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>无法设置固件启动项:%1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>文件位于 NTFS 驱动器 %1 上：live 系统必须能读取 NTFS 才能在那里找到它们。并非所有系统都能做到（Debian 12 的 live 系统不能）；README 列出了已知的情况。</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1（无法将其移到一旁以便替换，因此已保留）</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>这不是 JSON（第 %1 行：%2）。</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name：%2 出现了两次。</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]：%3 (%4) 出现了两次。</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>应答超过了 %1 字节。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;主页：&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;简介：&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;安装说明：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>无法使用目录 %1：%2
Morva 将改为显示自带的目录。</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>来自 %1 的目录已损坏：%2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>无法从 %1 获取目录：%2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>无法获取校验和列表。%1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>校验和列表 %1 中没有 %2 的 SHA-256。</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>%1 的下载未经检查：目录没有给出它的校验和。</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>%1 的下载不是发布的镜像：其 SHA-256 为 %2，而 %3 给出的是 %4。文件已删除。</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>%1 %2 的下载未经检查：目录没有给出它的校验和。</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 必须是%2。</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 必须是 %2 之一。</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 不能为空。</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 至少需要 %2 个字符。</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 最多只能有 %2 个字符。</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 的格式不符合要求：&quot;%2&quot;。</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 至少应为 %2。</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 至少需要包含 %2 项。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>缺少 %1。</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 不是目录认识的字段。</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>正在读取 %1 的文件列表...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1（名称含有控制字符或不是文本的字节，无法交给归档工具）</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1（名称含有 Windows 不允许的字符，或以句点或空格结尾，Windows 会更改它）</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1（Windows 保留给设备的名称）</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1（Windows 作为短文件名赋予其他文件的那种形式的名称）</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1（Morva 会在那里写入自己的文件）</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1（名称含有反斜杠，Windows 会将其视为文件夹）</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1（归档工具以相同方式显示映像中的另一个名称）</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1（Windows 将其视为映像中同样包含的 %2）</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1（Morva 工作期间有文件保存到了那里；该文件已保留）</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>正在检查写入 %1 的文件...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1（归档工具以映像列表中没有的名称写入了它；已将其删除）</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>无法读取已下载的文件 %1：%2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>正在检查下载的文件…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;文件：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>无法完整读取已下载的文件 %1。</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>服务器不支持断点续传；下载将从头重新开始。</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>这些文件在 %2 上需要 %1，但那里只有 %3 可用。请在该驱动器上腾出空间，或选择另一个驱动器。</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>请选择 USB 驱动器</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 是 Windows 启动所用的驱动器；请选择 USB 驱动器。</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>不是 USB 驱动器</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 是固定磁盘，不是 USB 驱动器。Morva 会把文件复制到其中，并写入 SYSLINUX 的启动代码。仍要使用它吗？</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>不支持该驱动器的格式</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 的格式为 %2。请将其格式化为 FAT32 后重试。</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1（保存为 %2）</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>记录的固件项 %1 不是 bcdedit 给出的标识符。</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware 以代码 %1 结束。</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 未生效(bcdedit 以代码 %2 结束)。</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>无法为 EFI 系统分区分配驱动器号:%1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>无法删除 %1 中的文件。</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 为 %2 格式：许多 UEFI 电脑无法从它启动。</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>BIOS 电脑可以直接从该驱动器启动。格式化为 FAT32 后，如果映像带有 UEFI 加载程序，UEFI 电脑也能启动。</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>重新启动后，请在电脑的启动菜单中选择 USB 驱动器。%1
现在重新启动吗？</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>安装没有完成。
%1 失败：%2
按“返回”重新选择，或按“退出”关闭 Morva。</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>该驱动器可在 BIOS 和 UEFI 电脑上启动。</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>该驱动器可在 BIOS 电脑上启动；在 UEFI 电脑上，仅当固件能读取其文件系统时才能启动：许多固件只能读取 FAT32。</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>该驱动器只能在 BIOS 电脑上启动：映像没有 UEFI 加载程序，因此只能用 UEFI 启动的电脑无法从它启动。</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== 选择发行版 ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== 选择版本 ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 在 %3 上需要约 %2（映像的 %4，加上驱动器 %5 簇所增加的空间），但那里只有 %6 可用。请在驱动器上腾出空间，或选择其他驱动器。</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>下载 %1 需要临时文件夹 %3 中有 %2，但那里只有 %4 可用。请在那里腾出空间后重试。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;已解压：&lt;/b&gt; %1 / %2 个文件 — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;已校验：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;已下载：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>连接在 %1 后中断；下载将从该处继续（第 %2 次尝试，共 %3 次）。</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>剩余约 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>剩余约 %1 分钟</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>剩余约 %1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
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
        <translation>从支持的发行版列表中选择</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>发行版</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>指定要加载的磁盘映像文件</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>磁盘映像</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>手动指定要加载的内核和 initrd</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>选择要安装到的目标驱动器</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>选择安装目标类型</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>选择发行版版本</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>选择磁盘映像文件</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>选择磁盘映像类型</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>指定要加载的软盘/硬盘映像或 CD 映像（ISO）文件</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>指定要加载的内核文件</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>选择内核文件</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>内核</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>指定要加载的 initrd 文件</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>initrd</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>选择 initrd 文件</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>选择 syslinux.cfg 或 isolinux.cfg 文件</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>指定要传递给内核的参数和选项</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;此&lt;b&gt;有潜在危险&lt;/b&gt;的选项会在“驱动器”下拉框中显示所有驱动器。请仅在您清楚自己在做什么时启用；使用此选项时，安装很可能会失败，或者可能导致系统启动问题。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>显示所有驱动器（谨慎使用）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;此&lt;b&gt;有潜在危险&lt;/b&gt;的选项会格式化所选驱动器，清除其中的所有数据。如果您使用的是普通 U 盘，则不需要此选项。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>格式化驱动器（清除数据）</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. 安装完成，重新启动</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. 安装引导程序</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. 解压并复制文件</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. 下载文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>停止安装并还原它所做的更改</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>返回第一页，保留原来的选择</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 卸载程序</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 当前已安装。要删除现有版本吗？</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>卸载完成</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 已卸载。</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>无法启动撤销脚本。</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit 以代码 %1 退出。</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>安装记录中未指明驱动器。未删除任何内容。</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>安装记录中指明的驱动器 %1 不存在。未删除任何内容。</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>安装记录中指明的驱动器 %1 不是系统驱动器 %2。未删除任何内容。</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>%1 未卸载</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 不是此次安装写入的文件（它已被更改，或由其他程序放在那里）。未删除任何内容。请放回原文件或删除该文件，然后再次启动 %2。</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>无法删除启动菜单项：%1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>%1 中的 Morva 项</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit 无法读取启动配置（以代码 %1 结束）。</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>项 {%1} 仍在启动菜单中。</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>启动菜单中的 Morva 项（其撤销脚本 %1 缺失）</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>映像的文件夹（其列表 %1 缺失）</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>映像的文件（其列表 %1 缺失）</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 以及另外 %1 项</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 未完全卸载</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>卸载未能移除所有内容。仍然存在：%1</translation>
    </message>
</context>
</TS>

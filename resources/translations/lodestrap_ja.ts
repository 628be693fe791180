<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>lodestrap</name>
    <message>
        <source>Hard Disk</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB 機器</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>FD</translation>
    </message>
    <message>
        <source>Open Disk Image File</source>
        <translation>ディスクイメージファイルを開く</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>カーネルファイルを開く</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ファイルを開く</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>ブートローダー設定ファイルを開く</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;（Morva ライブシステム起動インストーラー）へようこそ。使い方:&lt;ol&gt;&lt;li&gt;上のリストからダウンロードするディストリビューションとバージョンを選ぶか、下で読み込むファイルを手動で指定します。&lt;/li&gt;&lt;li&gt;インストールの種類を選び、「OK」を押してインストールを開始します。&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;ホームページ：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;説明：&lt;/b&gt;BLAG Linux And GNU は Fedora をベースにした自由なディストリビューションで、デスクトップは自由ソフトウェアだけで構成されています。&lt;br/&gt;&lt;b&gt;インストールの注意：&lt;/b&gt;このイメージはインストール専用です。ライブシステムとしては動作しません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;ホームページ：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;説明：&lt;/b&gt;dyne:bolic はアーティストや活動家のためのライブシステムで、サウンド、ビデオ、ストリーミング用のソフトウェアがドライブから直接動作します。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;ホームページ：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;説明：&lt;/b&gt;gNewSense は Debian と Ubuntu をベースにした自由なディストリビューションで、自由でない構成要素はすべて取り除かれています。&lt;br/&gt;&lt;b&gt;インストールの注意：&lt;/b&gt;一般的なユーティリティを収めたライブ CD です。システムをハードディスクにインストールすることもできます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;ホームページ：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;説明：&lt;/b&gt;GNUstep Live は GNUstep デスクトップとその開発ツールを紹介するライブシステムです。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;ホームページ：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;説明：&lt;/b&gt;Musix GNU+Linux はミュージシャンのためのライブシステムで、音楽の録音、編集、作曲用のソフトウェアを備えています。&lt;br/&gt;&lt;b&gt;インストールの注意：&lt;/b&gt;1.0R4 の DVD 版には 2 GB 以上の USB 機器が必要です。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;ホームページ：&lt;/b&gt;%1&lt;br/&gt;&lt;b&gt;説明：&lt;/b&gt;UTUTO はアルゼンチンで作られた自由なディストリビューションで、プロセッサファミリーごとにソースからビルドされています。&lt;br/&gt;&lt;b&gt;インストールの注意：&lt;/b&gt;2 GB 以上の USB 機器が必要です。</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>Morva には %1 %2 のダウンロードがありません。</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>%1 に一時ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>インストールに失敗しました</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>「%1」に失敗しました: %2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>ドライブの準備</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>起動ファイルのコピー</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>ファイルの展開とコピー</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>%1 のダウンロードとインストール</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>USB フラッシュドライブを挿入してください</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB フラッシュドライブが見つかりませんでした。USB 機器をすでに挿入している場合は、FAT32 で再フォーマットしてみてください。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ディストリビューションを選択してください</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>読み込むディストリビューションを選択する必要があります。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ディスクイメージファイルを選択してください</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>読み込むディスクイメージファイルを選択する必要があります。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>カーネルまたは initrd ファイルを選択してください</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>読み込むカーネルまたは initrd ファイル（あるいは両方）を選択する必要があります。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ディスクイメージファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>指定されたディスクイメージファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>指定されたディスクイメージファイル %1 はフォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>カーネルファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>指定されたカーネルファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>指定されたカーネルファイル %1 はフォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>指定された initrd ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>指定された initrd ファイル %1 はフォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>ダウンロードするアドレスが指定されていません。</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>%1 のダウンロードに失敗しました: %2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>既存のファイル %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>ネットワークライブラリを開始できませんでした。</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>ファイルをダウンロードしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;ダウンロード元:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;保存先:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 は HTTP、HTTPS、FTP のいずれのアドレスでもありません。</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>%1 にはサーバーが含まれていません。</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>%1 に一時ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>サーバーによるリダイレクトが %1 回を超えました。</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>サーバーが %1 を返しましたが、新しいアドレスを示しませんでした。</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>サーバーが %1 を返しました。</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>%2 バイト中 %1 バイトで接続が切れました。</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>サーバー %1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>%1 秒間データが届きませんでした。</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>%1 バイトで接続が切れました。</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>サーバーがログインを拒否しました。</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>サーバーにそのファイルはありません。</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>サーバーがファイルへのアクセスを拒否しました。</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>サーバーの証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>信頼された証明書を読み込めなかったため、サーバーの証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>アーカイブツールを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>パス %1 には二重引用符が含まれていますが、Windows のパスには使えません。</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>アーカイブツールを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>アーカイブツールがエラー %1 を報告しました。</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ファイルを展開しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;アーカイブ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;展開元:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;展開先:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;展開済み:&lt;/b&gt; 0 / %1 ファイル</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;展開元:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;展開先:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;展開済み:&lt;/b&gt; %1 / %2 ファイル</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>イメージ %1 のインストール先ドライブが選択されていません。</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>イメージ %1 を読み込めませんでした。CD イメージではないか、破損しています。</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>イメージ %1 は破損している可能性があります: %2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>イメージ内の次のパスはドライブの外を指すか、アーカイブツールのコマンドを変えてしまうため、除外しました: %1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>再起動後、Morva のメニュー項目を選んで起動してください。%1
今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>（失敗）</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>ブートローダーのインストール</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 は存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>ファイル %1 はすでに存在します。上書きして今後確認しない場合は「Yes to All」、ファイルごとに上書きする場合は「Yes」、既存のバージョンを残す場合は「No」を押してください。迷った場合は「Yes to All」を押してください。</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>プログラムに %1 という名前のリソースはありません。</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>SYSLINUX インストーラーを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>SYSLINUX インストーラーは %1 を起動可能にできませんでした（終了コード %2）。</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>%1 を %2 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>アンインストール情報をレジストリに書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>%1 を %2 にバックアップできなかったため、変更せずにそのままにしました。</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Windows のブートメニュー項目を作成できませんでした: bcdedit が新しいエントリを返しませんでした。</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>起動設定スクリプトを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Windows のブートメニュー項目を設定できませんでした: %1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>インストールを中止しますか？</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>インストールは中止されました。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>%1 に書き込めませんでした: ドライブ上のファイルのサイズが %2 バイトに達していません。</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>書き込み後、ドライブ上に %1 がありません。</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>インストールは中止されました。</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>転送が最後まで完了しませんでした。</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>サーバーの応答のヘッダー行が %1 バイトを超えました。</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>%1 に書き込めませんでした（ドライブがいっぱいではありませんか？）。</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>%2 秒間に届いたデータが %1 バイト未満でした。</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>サーバーがファイルへのアクセスを拒否しました（%1）。</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>ファイルを %1 に移動できませんでした: %2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>次のものを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>%1 を %2 にコピーできませんでした: %3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>コピー後、ドライブ上の %1 のサイズが %2 バイトに達していません。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>フォルダー %1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>ドライブ上に %1 がありません。</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>イメージの %1 個の項目を除外しました: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>%1 を置き換えられませんでした。</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 は以前のインストールが書き込んだファイルではありません（変更されています）。先に以前のインストールを削除してください。</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>%1 を %2 にバックアップできなかったため、何も変更していません。</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>イメージ %1 に Linux カーネルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>イメージ %1 に initrd が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>%1 には何もコピーしていません。</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>イメージが破損している可能性があります: %1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1（ドライブの外を指すか、Windows で使えない名前）</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1（Windows で許される長さを超えるパス）</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1（アーカイブツールに渡せない名前）</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1（Windows または Morva 自身のファイルがある場所）</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1（ドライブに同じ名前のフォルダーがある）</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1（アーカイブツールがこの名前を変えて表示するため、展開できない）</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>展開後、イメージの %1 個のファイルが %2 にありません: %3。</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>アーカイブツールの報告: %1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>イメージの Linux カーネル %1 を %2 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>イメージの initrd %1 を %2 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1（%2 の書き込み中）</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>ドライブ %1 が見つからなくなりました。</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva はすでに実行中です。</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>「今すぐ再起動」で Morva のシステムが一度だけ起動し、その次の起動では再び Windows になります。ファームウェアのブートメニューには Morva をアンインストールするまで「Morva」の項目が残ります。
今すぐ再起動しますか?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Windows のブートメニュー項目を設定できませんでした: bcdedit はコード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>%1 のアクセス権を、管理者だけが変更できるように設定できませんでした: %2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker が %1 を保護しています</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker が %1 を保護しています。Morva のシステムを起動すると PC の起動に使われるものが変わるため、次回の Windows の起動時に BitLocker の回復キーを求められることがあります。手元に用意してください (Microsoft アカウント、または保存した場所にあります)。Morva は再起動 1 回分だけ保護を一時停止します。
続行しますか?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker が %1 を保護しており、インストールは確認されませんでした。何も変更していません。</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>%1 の BitLocker 保護は次回の再起動まで一時停止されています。</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>%1 の BitLocker 保護を一時停止できませんでした (%2)。次回の Windows の起動時に回復キーを求められることがあります。</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde はコード %1 で終了しました</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>EFI システム パーティションにドライブ文字を割り当てられませんでした: %1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot がオンで、カーネル %1 は署名されていないため、PC は起動を拒否します。</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot がオンで、カーネル %1 は署名されていますが Debian の鍵によるものではないため、PC は起動を拒否します。</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot がオンで、%1 は UEFI が起動できるカーネルではないため、PC は起動を拒否します。</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>何も変更していません。PC のファームウェア設定で Secure Boot をオフにするか、USB ドライブを対象にするか、カーネルが Debian の鍵で署名されたシステムを選んでください。</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1 (カーネルが Secure Boot に必要な Debian の鍵で署名されていません)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>EFI システム パーティション (%1) の空き容量は %2 ですが、Morva のブートファイルとカーネルには %3 必要です。何も変更していません。</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>ファームウェアのブート項目を作成できませんでした: bcdedit が新しい項目を示しませんでした (%1)。</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>ファームウェアのブート項目を設定できませんでした: %1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>ファイルは NTFS ドライブ %1 にあります。ライブシステムがそこでファイルを見つけるには NTFS を読める必要があります。すべてのシステムが読めるわけではありません (Debian 12 のライブシステムは読めません)。分かっていることは README に記載しています。</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (置き換えのために退避できなかったため、そのまま残しました)</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>JSON ではありません (%1 行目: %2)。</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 が二度あります。</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) が二度あります。</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>応答が %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;ホームページ：&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;説明：&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;インストールの注意：&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み取れません: %1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>カタログ %1 は使用できません: %2
Morva は代わりに自身のカタログを表示します。</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>%1 のカタログは壊れています: %2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>%1 からカタログを取得できませんでした: %2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>チェックサム一覧を取得できませんでした。%1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>チェックサム一覧 %1 に %2 の SHA-256 がありません。</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>%1 のダウンロードは確認されていません: カタログにチェックサムがありません。</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>%1 のダウンロードは公開されたイメージではありません: SHA-256 は %2 ですが、%3 では %4 です。ファイルは削除されました。</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>%1 %2 のダウンロードは確認されていません: カタログにチェックサムがありません。</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true か false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 は%2でなければなりません。</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 は %2 のいずれかでなければなりません。</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 を空にすることはできません。</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 は %2 文字以上でなければなりません。</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 は %2 文字以下でなければなりません。</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 の形式が正しくありません: &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 は %2 以上でなければなりません。</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 には少なくとも %2 個の項目が必要です。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 がありません。</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 はカタログが知らない項目です。</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>%1 のファイル一覧を読み込んでいます...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (制御文字またはテキストでないバイトを含む名前で、アーカイブツールに渡せません)</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (Windows が許可しない文字、または末尾のピリオドや空白を含む名前で、Windows が変更します)</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (Windows がデバイス用に予約している名前)</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (Windows が別のファイルに短い名前として付ける形式の名前)</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva がそこに自身のファイルを書き込みます)</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (バックスラッシュを含む名前で、Windows はそれをフォルダーとみなします)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (アーカイブツールはイメージ内の別の名前を同じように表示します)</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows はこれを、イメージに同じく含まれる %2 とみなします)</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (Morva の作業中にそこへファイルが保存されました。そのファイルは残されました)</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>%1 に書き込んだファイルを確認しています...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (アーカイブツールがイメージの一覧にない名前で書き込みました。削除しました)</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>ダウンロードしたファイル %1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>ダウンロードを確認しています…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ファイル:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>ダウンロードしたファイル %1 を最後まで読み取れませんでした。</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>サーバーはダウンロードの再開に対応していません。最初からダウンロードし直します。</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>ファイルには %2 に %1 が必要ですが、空きは %3 しかありません。ドライブの空きを増やすか、別のドライブを選んでください。</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>USB ドライブを選んでください</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 は Windows が起動するドライブです。USB ドライブを選んでください。</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>USB ドライブではありません</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 は USB ドライブではなく固定ディスクです。Morva はそこにファイルをコピーし、SYSLINUX のブートコードを書き込みます。それでも使いますか?</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>ドライブの形式に対応していません</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 は %2 でフォーマットされています。FAT32 でフォーマットしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>空き容量が足りません</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1 (%2 として保管)</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>記録されたファームウェア項目 %1 は bcdedit が付ける識別子ではありません。</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware はコード %1 で終了しました。</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 は反映されませんでした (bcdedit はコード %2 で終了しました)。</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>EFI システム パーティションにドライブ文字を割り当てられませんでした: %1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>%1 内のファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 は %2 です: 多くの UEFI PC はここから起動できません。</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>BIOS PC はこのままでドライブから起動します。FAT32 でフォーマットすると、イメージに UEFI ローダーがあれば UEFI PC でも起動します。</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>再起動後、PC の起動メニューで USB ドライブを選んでください。%1
今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>インストールは完了しませんでした。
%1 に失敗しました: %2
「戻る」で選び直すか、「終了」で Morva を閉じてください。</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>このドライブは BIOS と UEFI の両方の PC で起動します。</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>このドライブは BIOS PC で起動し、UEFI PC ではファームウェアがそのファイルシステムを読める場合のみ起動します: 多くは FAT32 しか読めません。</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>このドライブは BIOS PC でのみ起動します: イメージに UEFI ローダーがないため、UEFI でしか起動しない PC はここから起動しません。</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ディストリ選択 ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== バージョン選択 ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 には %3 に約 %2 が必要です (イメージの %4 と、ドライブの %5 のクラスターによる増分) が、空きは %6 しかありません。ドライブの空きを増やすか、別のドライブを選んでください。</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>%1 のダウンロードには一時フォルダー %3 に %2 が必要ですが、空きは %4 しかありません。空きを増やしてからやり直してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;展開済み:&lt;/b&gt; %1 / %2 ファイル — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;確認済み:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ダウンロード済み:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>%1 で接続が切れました。そこからダウンロードを続けます (試行 %2 / %3)。</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>残り約 %1 時間 %2 分</translation>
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
        <translation>サポートされているディストリビューションの一覧から選択します</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>ディストリ</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>読み込むディスクイメージファイルを指定します</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>読み込むカーネルと initrd を手動で指定します</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>インストール先のドライブを選択します</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>導入先</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>インストール先の種類を選択します</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>ディストリビューションのバージョンを選択します</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ディスクイメージファイルを選択</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ディスクイメージの種類を選択します</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>読み込むフロッピー／ハードディスクイメージ、または CD イメージ (ISO) ファイルを指定します</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>読み込むカーネルファイルを指定します</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>カーネルファイルを選択</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>カーネル</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>読み込む initrd ファイルを指定します</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>initrd</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ファイルを選択</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg または isolinux.cfg ファイルを選択</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>カーネルに渡すパラメーターとオプションを指定します</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>起動引数</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;この&lt;b&gt;危険を伴う可能性のある&lt;/b&gt;オプションは、「導入先」ドロップダウンにすべてのドライブを表示します。内容を理解している場合にのみ有効にしてください。このオプションを使うと、インストールが失敗する可能性が高く、システムの起動に問題が生じることもあります。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>全ドライブを表示（要注意）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;この&lt;b&gt;危険を伴う可能性のある&lt;/b&gt;オプションは、選択したドライブをフォーマットし、その上のデータをすべて消去します。標準的な USB 機器を使っている場合は必要ないはずです。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>ドライブをフォーマット（データ消去）</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. インストール完了、再起動</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. ブートローダーのインストール</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ファイルの展開とコピー</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ファイルのダウンロード</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>インストールを中止し、変更したものを元に戻す</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>選択をそのままにして最初のページに戻る</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 アンインストーラー</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 は現在インストールされています。既存のバージョンを削除しますか？</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>アンインストール完了</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 はアンインストールされました。</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>元に戻すスクリプトを起動できませんでした。</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit がコード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>インストール記録にドライブが記されていません。何も削除していません。</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>インストール記録に記されたドライブ %1 は存在しません。何も削除していません。</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>インストール記録に記されたドライブ %1 はシステムドライブ %2 ではありません。何も削除していません。</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>%1 はアンインストールされませんでした</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 はこのインストールが書き込んだファイルではありません（変更されたか、別のプログラムがそこに置いたものです）。何も削除していません。元のファイルを戻すかこのファイルを削除してから、%2 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>ブートメニュー項目を削除できませんでした: %1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>%1 の Morva の項目</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit はブート構成を読み取れませんでした (コード %1 で終了しました)。</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>項目 {%1} はまだブートメニューにあります。</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>ブートメニューの Morva の項目 (その取り消しスクリプト %1 がありません)</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>イメージのフォルダー (その一覧 %1 がありません)</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>イメージのファイル (その一覧 %1 がありません)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 は完全にはアンインストールされませんでした</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>削除ですべてを取り除くことはできませんでした。残っているもの: %1</translation>
    </message>
</context>
</TS>

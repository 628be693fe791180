<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>lodestrap</name>
    <message>
        <source>Hard Disk</source>
        <translation>Ổ cứng</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Ổ USB</translation>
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
        <translation>Mở tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Mở tệp nhân</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Mở tệp initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Mở tệp cấu hình trình nạp khởi động</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, the Morva Live System Boot Installer. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Chào mừng bạn đến với &lt;a href=&quot;https://morva.example.org/&quot;&gt;Morva&lt;/a&gt;, trình cài đặt khởi động hệ thống live Morva. Cách dùng:&lt;ol&gt;&lt;li&gt;Chọn một bản phân phối và phiên bản để tải xuống từ danh sách phía trên, hoặc tự chỉ định các tệp cần nạp ở phía dưới.&lt;/li&gt;&lt;li&gt;Chọn kiểu cài đặt, rồi nhấn OK để bắt đầu cài đặt.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; BLAG Linux And GNU is a free distribution based on Fedora, with a desktop made of free software only.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This image is for installation only; it does not run as a live system.</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; BLAG Linux And GNU là một bản phân phối tự do dựa trên Fedora, với môi trường máy tính để bàn chỉ gồm phần mềm tự do.&lt;br/&gt;&lt;b&gt;Ghi chú cài đặt:&lt;/b&gt; Ảnh này chỉ dùng để cài đặt; nó không chạy như một hệ thống live.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; dyne:bolic is a live system for artists and activists, with software for sound, video and streaming that runs straight from the drive.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; dyne:bolic là một hệ thống live dành cho nghệ sĩ và nhà hoạt động, có phần mềm cho âm thanh, video và phát trực tuyến, chạy thẳng từ ổ đĩa.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; gNewSense is a free distribution based on Debian and Ubuntu, with every non-free component removed.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; This is a live CD with common utilities; it can also install the system onto the hard disk.</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; gNewSense là một bản phân phối tự do dựa trên Debian và Ubuntu, đã loại bỏ mọi thành phần không tự do.&lt;br/&gt;&lt;b&gt;Ghi chú cài đặt:&lt;/b&gt; Đây là một live CD có các tiện ích thông dụng; nó cũng có thể cài đặt hệ thống lên ổ cứng.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; GNUstep Live is a live system that shows the GNUstep desktop and its development tools.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; GNUstep Live là một hệ thống live giới thiệu môi trường máy tính để bàn GNUstep và các công cụ phát triển của nó.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; Musix GNU+Linux is a live system for musicians, with software for recording, editing and composing music.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; For the 1.0R4 DVD release the USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; Musix GNU+Linux là một hệ thống live dành cho nhạc sĩ, có phần mềm để thu âm, biên tập và sáng tác nhạc.&lt;br/&gt;&lt;b&gt;Ghi chú cài đặt:&lt;/b&gt; Với bản phát hành DVD 1.0R4, ổ USB cần có ít nhất 2 GB.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; UTUTO is a free distribution built from source for each processor family, made in Argentina.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; The USB drive needs at least 2 GB.</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; UTUTO là một bản phân phối tự do được làm tại Argentina, được biên dịch từ mã nguồn cho từng dòng bộ xử lý.&lt;br/&gt;&lt;b&gt;Ghi chú cài đặt:&lt;/b&gt; Ổ USB cần có ít nhất 2 GB.</translation>
    </message>
    <message>
        <source>Morva has no download for %1 %2.</source>
        <translation>Morva không có bản tải xuống cho %1 %2.</translation>
    </message>
    <message>
        <source>No temporary file could be made in %1.</source>
        <translation>Không thể tạo tệp tạm trong %1.</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Cài đặt thất bại</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Bước “%1” thất bại: %2</translation>
    </message>
    <message>
        <source>Preparing the drive</source>
        <translation>Chuẩn bị ổ đĩa</translation>
    </message>
    <message>
        <source>Copying the boot files</source>
        <translation>Sao chép các tệp khởi động</translation>
    </message>
    <message>
        <source>Extracting and copying files</source>
        <translation>Giải nén và sao chép tệp</translation>
    </message>
    <message>
        <source>Downloading and installing %1</source>
        <translation>Tải xuống và cài đặt %1</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Hãy cắm một ổ USB flash</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Không tìm thấy ổ USB flash nào. Nếu bạn đã cắm ổ USB, hãy thử định dạng lại nó thành FAT32.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Chọn một bản phân phối</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Bạn phải chọn một bản phân phối để nạp.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Chọn một tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Bạn phải chọn một tệp ảnh đĩa để nạp.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Chọn tệp nhân và/hoặc tệp initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Bạn phải chọn tệp nhân và/hoặc tệp initrd để nạp.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Không tìm thấy tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Tệp ảnh đĩa đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 is a folder, not a file.</source>
        <translation>Tệp ảnh đĩa đã chỉ định %1 là một thư mục, không phải tệp.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Không tìm thấy tệp nhân</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Tệp nhân đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The specified kernel file %1 is a folder, not a file.</source>
        <translation>Tệp nhân đã chỉ định %1 là một thư mục, không phải tệp.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Không tìm thấy tệp initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Tệp initrd đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The specified initrd file %1 is a folder, not a file.</source>
        <translation>Tệp initrd đã chỉ định %1 là một thư mục, không phải tệp.</translation>
    </message>
    <message>
        <source>No address was given for the download.</source>
        <translation>Chưa có địa chỉ để tải xuống.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2</source>
        <translation>Tải xuống %1 thất bại: %2</translation>
    </message>
    <message>
        <source>the file %1 that is there already could not be removed.</source>
        <translation>không thể xóa tệp %1 đã có sẵn.</translation>
    </message>
    <message>
        <source>the network library could not be started.</source>
        <translation>không thể khởi động thư viện mạng.</translation>
    </message>
    <message>
        <source>Downloading files, plese wait...</source>
        <translation>Đang tải tệp xuống, vui lòng chờ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>%1 is not an HTTP, HTTPS or FTP address.</source>
        <translation>%1 không phải là địa chỉ HTTP, HTTPS hay FTP.</translation>
    </message>
    <message>
        <source>%1 names no server.</source>
        <translation>%1 không chỉ ra máy chủ nào.</translation>
    </message>
    <message>
        <source>no temporary file could be made in %1.</source>
        <translation>không thể tạo tệp tạm trong %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>không thể ghi %1.</translation>
    </message>
    <message>
        <source>the server sent it on more than %1 times.</source>
        <translation>máy chủ đã chuyển hướng quá %1 lần.</translation>
    </message>
    <message>
        <source>the server answered %1 without naming a new address.</source>
        <translation>máy chủ trả lời %1 nhưng không đưa ra địa chỉ mới.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>máy chủ trả lời %1.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 of %2 bytes.</source>
        <translation>kết nối bị ngắt sau %1 trên %2 byte.</translation>
    </message>
    <message>
        <source>the server %1 could not be found.</source>
        <translation>không tìm thấy máy chủ %1.</translation>
    </message>
    <message>
        <source>could not connect to host.</source>
        <translation>không thể kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>nothing arrived for %1 seconds.</source>
        <translation>không nhận được dữ liệu nào trong %1 giây.</translation>
    </message>
    <message>
        <source>the connection broke off after %1 bytes.</source>
        <translation>kết nối bị ngắt sau %1 byte.</translation>
    </message>
    <message>
        <source>the server refused the login.</source>
        <translation>máy chủ đã từ chối đăng nhập.</translation>
    </message>
    <message>
        <source>the server has no such file.</source>
        <translation>máy chủ không có tệp đó.</translation>
    </message>
    <message>
        <source>the server refused access to the file.</source>
        <translation>máy chủ đã từ chối truy cập tệp.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified.</source>
        <translation>không thể xác minh chứng chỉ của máy chủ.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read, so the server&apos;s certificate could not be verified.</source>
        <translation>không thể đọc các chứng chỉ tin cậy, vì vậy không thể xác minh chứng chỉ của máy chủ.</translation>
    </message>
    <message>
        <source>no secure connection could be made.</source>
        <translation>không thể tạo kết nối an toàn.</translation>
    </message>
    <message>
        <source>The archive tool could not be written to %1.</source>
        <translation>Không thể ghi công cụ nén tệp vào %1.</translation>
    </message>
    <message>
        <source>The path %1 holds a double quote, which no Windows path can.</source>
        <translation>Đường dẫn %1 có chứa dấu ngoặc kép, điều mà không đường dẫn Windows nào được phép có.</translation>
    </message>
    <message>
        <source>The archive tool could not be started: %1</source>
        <translation>Không thể khởi động công cụ nén tệp: %1</translation>
    </message>
    <message>
        <source>The archive tool reported error %1.</source>
        <translation>Công cụ nén tệp báo lỗi %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Đang giải nén tệp, vui lòng chờ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tệp nén:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Đã giải nén:&lt;/b&gt; 0 trên %1 tệp</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Đã giải nén:&lt;/b&gt; %1 trên %2 tệp</translation>
    </message>
    <message>
        <source>No target drive was chosen for the image %1.</source>
        <translation>Chưa chọn ổ đích cho ảnh %1.</translation>
    </message>
    <message>
        <source>The image %1 could not be read: it is not a CD image or it is damaged.</source>
        <translation>Không thể đọc ảnh %1: đó không phải là ảnh CD hoặc ảnh đã bị hỏng.</translation>
    </message>
    <message>
        <source>The image %1 may be damaged: %2</source>
        <translation>Ảnh %1 có thể bị hỏng: %2</translation>
    </message>
    <message>
        <source>These paths of the image would leave the drive or change the archive tool&apos;s command, so they were left out: %1</source>
        <translation>Các đường dẫn sau trong ảnh sẽ đi ra ngoài ổ đĩa hoặc làm thay đổi lệnh của công cụ nén tệp, nên đã bị bỏ qua: %1</translation>
    </message>
    <message>
        <source>After rebooting, select the Morva menu entry to boot.%1
Reboot now?</source>
        <translation>Sau khi khởi động lại, hãy chọn mục Morva trong menu để khởi động.%1
Khởi động lại ngay bây giờ?</translation>
    </message>
    <message>
        <source>(Failed)</source>
        <translation>(Thất bại)</translation>
    </message>
    <message>
        <source>Installing the boot loader</source>
        <translation>Cài đặt trình nạp khởi động</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 đã tồn tại, ghi đè?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Tệp %1 đã tồn tại. Nhấn “Yes to All” để ghi đè và không bị hỏi lại, “Yes” để ghi đè từng tệp một, hoặc “No” để giữ lại phiên bản hiện có. Nếu không chắc, hãy nhấn “Yes to All”.</translation>
    </message>
    <message>
        <source>The program carries no resource named %1.</source>
        <translation>Chương trình không chứa tài nguyên nào tên là %1.</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not be started: %1</source>
        <translation>Không thể khởi động trình cài đặt SYSLINUX: %1</translation>
    </message>
    <message>
        <source>The SYSLINUX installer could not make %1 bootable (exit code %2).</source>
        <translation>Trình cài đặt SYSLINUX không thể làm cho %1 khởi động được (mã thoát %2).</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2.</source>
        <translation>Không thể sao chép %1 sang %2.</translation>
    </message>
    <message>
        <source>The uninstall record could not be written to the registry.</source>
        <translation>Không thể ghi thông tin gỡ cài đặt vào registry.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; it was left unchanged.</source>
        <translation>Không thể sao lưu %1 sang %2; tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be created: bcdedit named no new entry.</source>
        <translation>Không thể tạo mục trong menu khởi động của Windows: bcdedit không cho biết mục mới nào.</translation>
    </message>
    <message>
        <source>The boot configuration scripts could not be written to %1.</source>
        <translation>Không thể ghi các tập lệnh cấu hình khởi động vào %1.</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: %1</source>
        <translation>Không thể thiết lập mục trong menu khởi động của Windows: %1</translation>
    </message>
    <message>
        <source>Stop the installation?</source>
        <translation>Dừng cài đặt?</translation>
    </message>
    <message>
        <source>The installation was stopped.</source>
        <translation>Quá trình cài đặt đã bị dừng.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: it is not on the drive with its %2 bytes.</source>
        <translation>Không thể ghi %1: tệp trên ổ đĩa không đủ %2 byte.</translation>
    </message>
    <message>
        <source>%1 is not on the drive after it was written.</source>
        <translation>%1 không có trên ổ đĩa sau khi ghi.</translation>
    </message>
    <message>
        <source>the installation was stopped.</source>
        <translation>quá trình cài đặt đã bị dừng.</translation>
    </message>
    <message>
        <source>the transfer did not reach its end.</source>
        <translation>quá trình truyền chưa hoàn tất.</translation>
    </message>
    <message>
        <source>the server&apos;s answer began with more than %1 bytes of header lines.</source>
        <translation>câu trả lời của máy chủ bắt đầu bằng hơn %1 byte dòng tiêu đề.</translation>
    </message>
    <message>
        <source>%1 could not be written (is the drive full?).</source>
        <translation>không thể ghi %1 (ổ đĩa đã đầy?).</translation>
    </message>
    <message>
        <source>less than %1 bytes arrived in %2 seconds.</source>
        <translation>nhận được chưa tới %1 byte trong %2 giây.</translation>
    </message>
    <message>
        <source>the server refused access to the file (%1).</source>
        <translation>máy chủ đã từ chối truy cập tệp (%1).</translation>
    </message>
    <message>
        <source>the file could not be moved to %1: %2</source>
        <translation>không thể di chuyển tệp tới %1: %2</translation>
    </message>
    <message>
        <source>These could not be removed again: %1</source>
        <translation>Không thể xóa các mục sau: %1</translation>
    </message>
    <message>
        <source>%1 could not be copied to %2: %3</source>
        <translation>Không thể sao chép %1 sang %2: %3</translation>
    </message>
    <message>
        <source>%1 is not on the drive with its %2 bytes after the copy.</source>
        <translation>Sau khi sao chép, %1 trên ổ đĩa không đủ %2 byte.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2</source>
        <translation>Không thể tạo thư mục %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing on the drive.</source>
        <translation>Thiếu %1 trên ổ đĩa.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> và %1 mục khác</translation>
    </message>
    <message>
        <source>%1 entries of the image were left out: %2</source>
        <translation>%1 mục trong ảnh đã bị bỏ qua: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced.</source>
        <translation>Không thể thay thế %1.</translation>
    </message>
    <message>
        <source>%1 is not the file the earlier installation wrote (it was changed). Remove the earlier installation first.</source>
        <translation>%1 không phải là tệp mà lần cài đặt trước đã ghi (tệp đã bị thay đổi). Trước hết, hãy gỡ bỏ bản cài đặt trước đó.</translation>
    </message>
    <message>
        <source>%1 could not be backed up to %2; nothing was changed.</source>
        <translation>Không thể sao lưu %1 sang %2; không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>No Linux kernel was found in the image %1.</source>
        <translation>Không tìm thấy nhân Linux trong ảnh %1.</translation>
    </message>
    <message>
        <source>No initrd was found in the image %1.</source>
        <translation>Không tìm thấy initrd trong ảnh %1.</translation>
    </message>
    <message>
        <source>Nothing was copied to %1.</source>
        <translation>Không có gì được sao chép sang %1.</translation>
    </message>
    <message>
        <source>The image may be damaged: %1</source>
        <translation>Ảnh có thể bị hỏng: %1</translation>
    </message>
    <message>
        <source>%1 (a name that would leave the drive or that Windows cannot take)</source>
        <translation>%1 (tên sẽ đi ra ngoài ổ đĩa hoặc Windows không chấp nhận)</translation>
    </message>
    <message>
        <source>%1 (a longer path than Windows allows)</source>
        <translation>%1 (đường dẫn dài hơn mức Windows cho phép)</translation>
    </message>
    <message>
        <source>%1 (a name the archive tool cannot be given)</source>
        <translation>%1 (tên không thể truyền cho công cụ nén tệp)</translation>
    </message>
    <message>
        <source>%1 (Windows or Morva keeps its own file there)</source>
        <translation>%1 (Windows hoặc Morva giữ tệp riêng của mình ở đó)</translation>
    </message>
    <message>
        <source>%1 (a folder of that name is on the drive)</source>
        <translation>%1 (trên ổ đĩa có một thư mục cùng tên)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows this name changed, so it cannot be taken out)</source>
        <translation>%1 (công cụ nén tệp hiển thị tên này đã bị thay đổi, nên không thể giải nén)</translation>
    </message>
    <message>
        <source>%1 files of the image are not on %2 after the extraction: %3.</source>
        <translation>%1 tệp của ảnh không có trên %2 sau khi giải nén: %3.</translation>
    </message>
    <message>
        <source>The archive tool reported: %1</source>
        <translation>Công cụ nén tệp báo: %1</translation>
    </message>
    <message>
        <source>The Linux kernel %1 of the image could not be copied to %2.</source>
        <translation>Không thể sao chép nhân Linux %1 của ảnh sang %2.</translation>
    </message>
    <message>
        <source>The initrd %1 of the image could not be copied to %2.</source>
        <translation>Không thể sao chép initrd %1 của ảnh sang %2.</translation>
    </message>
    <message>
        <source>%1 (while writing %2)</source>
        <translation>%1 (khi đang ghi %2)</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there.</source>
        <translation>Ổ đĩa %1 không còn khả dụng.</translation>
    </message>
    <message>
        <source>Morva is already running.</source>
        <translation>Morva đang chạy.</translation>
    </message>
    <message>
        <source>&quot;Reboot Now&quot; starts Morva&apos;s system once; the start after that is Windows again. The firmware&apos;s boot menu keeps a &quot;Morva&quot; entry until Morva is uninstalled.
Reboot now?</source>
        <translation>&quot;Khởi động lại ngay&quot; sẽ khởi động hệ thống của Morva một lần; lần khởi động sau đó lại là Windows. Menu khởi động của firmware giữ mục &quot;Morva&quot; cho đến khi gỡ cài đặt Morva.
Khởi động lại ngay?</translation>
    </message>
    <message>
        <source>The Windows boot menu entry could not be set up: bcdedit ended with code %1.</source>
        <translation>Không thể thiết lập mục trong menu khởi động Windows: bcdedit kết thúc với mã %1.</translation>
    </message>
    <message>
        <source>The access rights of %1 could not be set so that only administrators may change it: %2</source>
        <translation>Không thể đặt quyền truy cập của %1 để chỉ quản trị viên mới được thay đổi: %2</translation>
    </message>
    <message>
        <source>BitLocker protects %1</source>
        <translation>BitLocker đang bảo vệ %1</translation>
    </message>
    <message>
        <source>BitLocker protects %1. Starting Morva&apos;s system changes what the PC starts with, so the next start of Windows may ask for the BitLocker recovery key. Have it at hand (it is in your Microsoft account or where you saved it). Morva suspends the protection for one restart.
Go on?</source>
        <translation>BitLocker đang bảo vệ %1. Việc khởi động hệ thống của Morva thay đổi thứ mà máy tính khởi động cùng, nên lần khởi động Windows tiếp theo có thể hỏi khóa khôi phục BitLocker. Hãy chuẩn bị sẵn (nó nằm trong tài khoản Microsoft của bạn hoặc nơi bạn đã lưu). Morva tạm ngưng bảo vệ trong một lần khởi động lại.
Tiếp tục?</translation>
    </message>
    <message>
        <source>BitLocker protects %1 and the installation was not confirmed; nothing was changed.</source>
        <translation>BitLocker đang bảo vệ %1 và việc cài đặt không được xác nhận; không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 is suspended until the next restart.</source>
        <translation>Bảo vệ BitLocker của %1 được tạm ngưng cho đến lần khởi động lại tiếp theo.</translation>
    </message>
    <message>
        <source>BitLocker protection of %1 could not be suspended (%2): the next start of Windows may ask for the recovery key.</source>
        <translation>Không thể tạm ngưng bảo vệ BitLocker của %1 (%2): lần khởi động Windows tiếp theo có thể hỏi khóa khôi phục.</translation>
    </message>
    <message>
        <source>manage-bde ended with code %1</source>
        <translation>manage-bde kết thúc với mã %1</translation>
    </message>
    <message>
        <source>The EFI System Partition could not be given a drive letter: %1</source>
        <translation>Không thể gán ký tự ổ đĩa cho phân vùng hệ thống EFI: %1</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.</source>
        <translation>Secure Boot đang bật và nhân %1 chưa được ký, nên máy tính sẽ từ chối khởi động nó.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is signed, but not with Debian&apos;s key, so the PC would refuse to start it.</source>
        <translation>Secure Boot đang bật và nhân %1 đã được ký, nhưng không phải bằng khóa của Debian, nên máy tính sẽ từ chối khởi động nó.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse to start it.</source>
        <translation>Secure Boot đang bật và %1 không phải là nhân mà UEFI có thể khởi động, nên máy tính sẽ từ chối khởi động nó.</translation>
    </message>
    <message>
        <source>Nothing was changed. Switch Secure Boot off in the PC&apos;s firmware settings, or use the USB Drive target, or choose a system whose kernel is signed with Debian&apos;s key.</source>
        <translation>Không có gì bị thay đổi. Hãy tắt Secure Boot trong phần cài đặt firmware của máy tính, hoặc dùng đích Ổ USB, hoặc chọn một hệ thống có nhân được ký bằng khóa của Debian.</translation>
    </message>
    <message>
        <source>%1 (its kernel is not signed with Debian&apos;s key, which Secure Boot needs)</source>
        <translation>%1 (nhân của nó không được ký bằng khóa của Debian mà Secure Boot yêu cầu)</translation>
    </message>
    <message>
        <source>The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot files and the kernels. Nothing was changed.</source>
        <translation>Phân vùng hệ thống EFI (%1) còn trống %2, nhưng Morva cần %3 ở đó cho các tệp khởi động và các nhân. Không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be created: bcdedit named no new entry (%1).</source>
        <translation>Không thể tạo mục khởi động của firmware: bcdedit không nêu mục mới nào (%1).</translation>
    </message>
    <message>
        <source>The firmware boot entry could not be set up: %1 %2</source>
        <translation>Không thể thiết lập mục khởi động của firmware: %1 %2</translation>
    </message>
    <message>
        <source>The files are on %1, an NTFS drive: the live system must be able to read NTFS to find them there. Not every one can (Debian 12&apos;s live systems cannot); the README lists what is known.</source>
        <translation>Các tệp nằm trên %1, một ổ NTFS: hệ thống live phải đọc được NTFS để tìm thấy chúng ở đó. Không phải hệ thống nào cũng đọc được (các hệ thống live của Debian 12 thì không); README liệt kê những gì đã biết.</translation>
    </message>
    <message>
        <source>%1 (it could not be moved aside to be replaced, so it was kept)</source>
        <translation>%1 (không thể chuyển nó sang chỗ khác để thay thế, nên nó được giữ lại)</translation>
    </message>
    <message>
        <source>it is not JSON (line %1: %2).</source>
        <translation>đây không phải JSON (dòng %1: %2).</translation>
    </message>
    <message>
        <source>distributions[%1].name: %2 is there twice.</source>
        <translation>distributions[%1].name: %2 xuất hiện hai lần.</translation>
    </message>
    <message>
        <source>distributions[%1].versions[%2]: %3 (%4) is there twice.</source>
        <translation>distributions[%1].versions[%2]: %3 (%4) xuất hiện hai lần.</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes.</source>
        <translation>câu trả lời lớn hơn %1 byte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation>&lt;b&gt;Trang chủ:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Mô tả:&lt;/b&gt; %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Ghi chú cài đặt:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>không thể đọc: %1</translation>
    </message>
    <message>
        <source>The catalog %1 cannot be used: %2
Morva shows its own catalog instead.</source>
        <translation>Không thể dùng danh mục %1: %2
Morva hiển thị danh mục của chính nó thay thế.</translation>
    </message>
    <message>
        <source>the catalog from %1 is broken: %2</source>
        <translation>danh mục từ %1 bị hỏng: %2</translation>
    </message>
    <message>
        <source>the catalog could not be fetched from %1: %2</source>
        <translation>không thể lấy danh mục từ %1: %2</translation>
    </message>
    <message>
        <source>the catalog</source>
        <translation>danh mục</translation>
    </message>
    <message>
        <source>The checksum list could not be fetched. %1</source>
        <translation>Không thể lấy danh sách tổng kiểm. %1</translation>
    </message>
    <message>
        <source>The checksum list %1 holds no SHA-256 for %2.</source>
        <translation>Danh sách tổng kiểm %1 không có SHA-256 cho %2.</translation>
    </message>
    <message>
        <source>The download of %1 was not checked: the catalog gives no checksum for it.</source>
        <translation>Tệp tải %1 chưa được kiểm tra: danh mục không cho tổng kiểm của nó.</translation>
    </message>
    <message>
        <source>The download of %1 is not the published image: its SHA-256 is %2, but %3 gives %4. The file was removed.</source>
        <translation>Tệp tải %1 không phải là ảnh đã công bố: SHA-256 của nó là %2, nhưng %3 cho %4. Tệp đã bị xóa.</translation>
    </message>
    <message>
        <source>The download of %1 %2 was not checked: the catalog gives no checksum for it.</source>
        <translation>Tệp tải %1 %2 chưa được kiểm tra: danh mục không cho tổng kiểm của nó.</translation>
    </message>
    <message>
        <source>The catalog</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>một đối tượng</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>một danh sách</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>một văn bản</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>một số nguyên</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>một số</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true hoặc false</translation>
    </message>
    <message>
        <source>%1 must be %2.</source>
        <translation>%1 phải là %2.</translation>
    </message>
    <message>
        <source>%1 must be one of %2.</source>
        <translation>%1 phải là một trong %2.</translation>
    </message>
    <message>
        <source>%1 must not be empty.</source>
        <translation>%1 không được để trống.</translation>
    </message>
    <message>
        <source>%1 must be at least %2 characters long.</source>
        <translation>%1 phải dài ít nhất %2 ký tự.</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long.</source>
        <translation>%1 chỉ được dài tối đa %2 ký tự.</translation>
    </message>
    <message>
        <source>%1 does not have the expected form: &quot;%2&quot;.</source>
        <translation>%1 không có dạng như mong đợi: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 must be at least %2.</source>
        <translation>%1 phải ít nhất là %2.</translation>
    </message>
    <message>
        <source>%1 must hold at least %2 entries.</source>
        <translation>%1 phải có ít nhất %2 mục.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Thiếu %1.</translation>
    </message>
    <message>
        <source>%1 is not a field the catalog knows.</source>
        <translation>%1 không phải là trường mà danh mục biết.</translation>
    </message>
    <message>
        <source>Reading the list of files of %1...</source>
        <translation>Đang đọc danh sách tệp của %1...</translation>
    </message>
    <message>
        <source>%1 (a name holding a control character or bytes that are no text, which the archive tool cannot be given)</source>
        <translation>%1 (tên chứa ký tự điều khiển hoặc các byte không phải văn bản, không thể đưa cho công cụ nén)</translation>
    </message>
    <message>
        <source>%1 (a name with a character Windows does not allow, or a trailing dot or blank, which Windows changes)</source>
        <translation>%1 (tên có ký tự Windows không cho phép, hoặc có dấu chấm hay khoảng trắng ở cuối, mà Windows sẽ thay đổi)</translation>
    </message>
    <message>
        <source>%1 (a name Windows keeps for a device)</source>
        <translation>%1 (tên mà Windows dành cho một thiết bị)</translation>
    </message>
    <message>
        <source>%1 (a name of the form Windows gives as a short name to another file)</source>
        <translation>%1 (tên có dạng mà Windows đặt làm tên ngắn cho một tệp khác)</translation>
    </message>
    <message>
        <source>%1 (Morva writes its own file there)</source>
        <translation>%1 (Morva ghi tệp riêng của nó vào đó)</translation>
    </message>
    <message>
        <source>%1 (a name holding a backslash, which Windows takes for a folder)</source>
        <translation>%1 (tên chứa dấu gạch chéo ngược, mà Windows coi là một thư mục)</translation>
    </message>
    <message>
        <source>%1 (the archive tool shows another name of the image the same way)</source>
        <translation>%1 (công cụ nén hiển thị một tên khác của ảnh đĩa giống hệt như vậy)</translation>
    </message>
    <message>
        <source>%1 (Windows takes it for %2, which the image also holds)</source>
        <translation>%1 (Windows coi nó là %2, vốn cũng có trong ảnh đĩa)</translation>
    </message>
    <message>
        <source>%1 (a file was saved there while Morva was at work; it was kept)</source>
        <translation>%1 (một tệp đã được lưu vào đó khi Morva đang làm việc; tệp đó được giữ lại)</translation>
    </message>
    <message>
        <source>Checking the files written to %1...</source>
        <translation>Đang kiểm tra các tệp đã ghi vào %1...</translation>
    </message>
    <message>
        <source>%1 (the archive tool wrote it under a name the image does not list; it was removed)</source>
        <translation>%1 (công cụ nén đã ghi nó dưới một tên không có trong danh sách của ảnh đĩa; đã xóa)</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read: %2</source>
        <translation>Không thể đọc tệp đã tải %1: %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Đang kiểm tra tệp đã tải…</translation>
    </message>
    <message>
        <source>&lt;b&gt;File:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tệp:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be read to its end.</source>
        <translation>Không thể đọc hết tệp đã tải %1.</translation>
    </message>
    <message>
        <source>The server does not resume downloads; the download starts again from the beginning.</source>
        <translation>Máy chủ không hỗ trợ tải tiếp; việc tải bắt đầu lại từ đầu.</translation>
    </message>
    <message>
        <source>The files need %1 on %2, but only %3 are free there. Make room on the drive or choose another one.</source>
        <translation>Các tệp cần %1 trên %2, nhưng ở đó chỉ còn trống %3. Hãy giải phóng dung lượng trên ổ đĩa hoặc chọn ổ khác.</translation>
    </message>
    <message>
        <source>Choose a USB drive</source>
        <translation>Hãy chọn một ổ USB</translation>
    </message>
    <message>
        <source>%1 is the drive Windows starts from; choose a USB drive.</source>
        <translation>%1 là ổ đĩa Windows khởi động từ đó; hãy chọn một ổ USB.</translation>
    </message>
    <message>
        <source>Not a USB drive</source>
        <translation>Không phải ổ USB</translation>
    </message>
    <message>
        <source>%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and write SYSLINUX&apos;s boot code to it. Use it anyway?</source>
        <translation>%1 là ổ đĩa cố định, không phải ổ USB. Morva sẽ chép các tệp lên đó và ghi mã khởi động của SYSLINUX lên đó. Vẫn dùng nó chứ?</translation>
    </message>
    <message>
        <source>Drive format not supported</source>
        <translation>Định dạng ổ đĩa không được hỗ trợ</translation>
    </message>
    <message>
        <source>%1 is formatted as %2. Format it as FAT32 and try again.</source>
        <translation>%1 được định dạng %2. Hãy định dạng nó thành FAT32 rồi thử lại.</translation>
    </message>
    <message>
        <source>Not enough space</source>
        <translation>Không đủ dung lượng</translation>
    </message>
    <message>
        <source>%1 (kept as %2)</source>
        <translation>%1 (được giữ dưới tên %2)</translation>
    </message>
    <message>
        <source>the recorded firmware entry %1 is not an identifier bcdedit gives.</source>
        <translation>mục firmware đã ghi %1 không phải là mã định danh do bcdedit cấp.</translation>
    </message>
    <message>
        <source>bcdedit /enum firmware ended with code %1.</source>
        <translation>bcdedit /enum firmware kết thúc với mã %1.</translation>
    </message>
    <message>
        <source>%1 did not take effect (bcdedit ended with code %2).</source>
        <translation>%1 không có hiệu lực (bcdedit kết thúc với mã %2).</translation>
    </message>
    <message>
        <source>the EFI System Partition could not be given a drive letter: %1</source>
        <translation>không thể gán ký tự ổ đĩa cho phân vùng hệ thống EFI: %1</translation>
    </message>
    <message>
        <source>files in %1 could not be removed.</source>
        <translation>không thể xóa các tệp trong %1.</translation>
    </message>
    <message>
        <source>%1 is %2: many UEFI PCs cannot start from it.</source>
        <translation>%1 là %2: nhiều máy tính UEFI không thể khởi động từ nó.</translation>
    </message>
    <message>
        <source>BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on UEFI PCs, when the image has a UEFI loader.</source>
        <translation>Máy tính BIOS khởi động ổ đĩa như hiện tại. Khi định dạng FAT32, nó cũng khởi động trên máy tính UEFI nếu ảnh đĩa có trình nạp UEFI.</translation>
    </message>
    <message>
        <source>After rebooting, select the USB drive in the PC&apos;s boot menu. %1
Reboot now?</source>
        <translation>Sau khi khởi động lại, hãy chọn ổ USB trong menu khởi động của máy tính. %1
Khởi động lại ngay?</translation>
    </message>
    <message>
        <source>The installation did not complete.
%1 failed: %2
Press Back to choose again, or Exit to close Morva.</source>
        <translation>Cài đặt chưa hoàn tất.
%1 thất bại: %2
Nhấn Quay lại để chọn lại, hoặc Thoát để đóng Morva.</translation>
    </message>
    <message>
        <source>The drive starts on PCs with BIOS and with UEFI.</source>
        <translation>Ổ đĩa khởi động được trên máy tính có BIOS và có UEFI.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system: many read only FAT32.</source>
        <translation>Ổ đĩa khởi động trên máy tính BIOS, và trên máy tính UEFI chỉ khi firmware đọc được hệ thống tệp của nó: nhiều máy chỉ đọc FAT32.</translation>
    </message>
    <message>
        <source>The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that starts only with UEFI will not start from it.</source>
        <translation>Ổ đĩa chỉ khởi động trên máy tính BIOS: ảnh đĩa không có trình nạp UEFI, nên máy tính chỉ khởi động bằng UEFI sẽ không khởi động từ nó.</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Chọn bản phân phối ==</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Chọn phiên bản ==</translation>
    </message>
    <message>
        <source>%1 needs about %2 on %3 (the image&apos;s %4 and what the drive&apos;s clusters of %5 add), but only %6 are free there. Make room on the drive or choose another one.</source>
        <translation>%1 cần khoảng %2 trên %3 (%4 của ảnh đĩa và phần các cụm %5 của ổ đĩa thêm vào), nhưng ở đó chỉ còn trống %6. Hãy giải phóng chỗ trên ổ đĩa hoặc chọn ổ khác.</translation>
    </message>
    <message>
        <source>The download of %1 needs %2 in the temporary folder %3, but only %4 are free there. Make room there and try again.</source>
        <translation>Việc tải %1 cần %2 trong thư mục tạm %3, nhưng ở đó chỉ còn trống %4. Hãy giải phóng chỗ ở đó rồi thử lại.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files — %3</source>
        <translation>&lt;b&gt;Đã giải nén:&lt;/b&gt; %1 trên %2 tệp — %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;Checked:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Đã kiểm tra:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Đã tải:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>The connection broke off after %1; the download goes on from there (attempt %2 of %3).</source>
        <translation>Kết nối bị ngắt sau %1; việc tải tiếp tục từ đó (lần thử %2 trên %3).</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>còn khoảng %1 giây</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>còn khoảng %1 phút</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>còn khoảng %1 giờ %2 phút</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 trên %2</translation>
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
        <translation>Chọn từ danh sách các bản phân phối được hỗ trợ</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Phân phối</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Chỉ định một tệp ảnh đĩa để nạp</translation>
    </message>
    <message>
        <source>Diskimage</source>
        <translation>Ảnh đĩa</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Tự chỉ định nhân và initrd để nạp</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tự chọn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Chọn ổ đích để cài đặt vào</translation>
    </message>
    <message>
        <source>Drive:</source>
        <translation>Ổ đĩa:</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Chọn kiểu đích cài đặt</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Kiểu:</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Chọn phiên bản của bản phân phối</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Chọn tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Chọn kiểu ảnh đĩa</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Chỉ định tệp ảnh đĩa mềm/ổ cứng, hoặc tệp ảnh CD (ISO) để nạp</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Chỉ định tệp nhân để nạp</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Chọn tệp nhân</translation>
    </message>
    <message>
        <source>Kernel:</source>
        <translation>Nhân:</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Chỉ định tệp initrd để nạp</translation>
    </message>
    <message>
        <source>Initrd:</source>
        <translation>Initrd:</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Chọn tệp initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Chọn tệp syslinux.cfg hoặc isolinux.cfg</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Chỉ định các tham số và tùy chọn truyền cho nhân</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tùy chọn:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will show all drives in the drop-down box titled &quot;Drives&quot;. Enable this only if you know what you&apos;re doing; if you use this option, the installation will likely fail, or can lead to system boot issues.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Tùy chọn &lt;b&gt;có thể gây nguy hiểm&lt;/b&gt; này sẽ hiển thị mọi ổ đĩa trong hộp thả xuống “Ổ đĩa”. Chỉ bật nó nếu bạn biết rõ mình đang làm gì; nếu dùng tùy chọn này, việc cài đặt nhiều khả năng sẽ thất bại, hoặc có thể gây ra sự cố khi khởi động hệ thống.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show All Drives (Use with Care)</source>
        <translation>Hiện mọi ổ đĩa (dùng cẩn thận)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;This &lt;b&gt;potentially dangerous&lt;/b&gt; option will format the selected drive, wiping out all data on it. It shouldn&apos;t be necessary if you&apos;re using a standard USB drive.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot;font-family:&apos;Sans Serif&apos;; font-size:10pt;&quot;&gt;Tùy chọn &lt;b&gt;có thể gây nguy hiểm&lt;/b&gt; này sẽ định dạng ổ đĩa đã chọn, xóa sạch mọi dữ liệu trên đó. Bạn không cần dùng nó nếu đang dùng một ổ USB thông thường.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Format Drive (Wipes Out Data)</source>
        <translation>Định dạng ổ đĩa (xóa sạch dữ liệu)</translation>
    </message>
    <message>
        <source>4. Installation Complete, Reboot</source>
        <translation>4. Cài đặt hoàn tất, khởi động lại</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Cài đặt trình nạp khởi động</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Giải nén và sao chép tệp</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Tải tệp xuống</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Stop the installation and put back what it changed</source>
        <translation>Dừng cài đặt và trả lại những gì nó đã thay đổi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Back to the first page, with the choices as they were</source>
        <translation>Quay lại trang đầu, giữ nguyên các lựa chọn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Gỡ cài đặt %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 hiện đang được cài đặt. Gỡ bỏ phiên bản hiện có?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Gỡ cài đặt hoàn tất</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Đã gỡ cài đặt %1.</translation>
    </message>
    <message>
        <source>the undo script could not be started.</source>
        <translation>không thể khởi động tập lệnh hoàn tác.</translation>
    </message>
    <message>
        <source>bcdedit ended with code %1.</source>
        <translation>bcdedit kết thúc với mã %1.</translation>
    </message>
    <message>
        <source>The installation record names no drive. Nothing was removed.</source>
        <translation>Bản ghi cài đặt không chỉ ra ổ đĩa nào. Không có gì bị xóa.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which does not exist. Nothing was removed.</source>
        <translation>Bản ghi cài đặt chỉ ra ổ đĩa %1, nhưng ổ này không tồn tại. Không có gì bị xóa.</translation>
    </message>
    <message>
        <source>The installation record names the drive %1, which is not the system drive %2. Nothing was removed.</source>
        <translation>Bản ghi cài đặt chỉ ra ổ đĩa %1, nhưng đó không phải là ổ hệ thống %2. Không có gì bị xóa.</translation>
    </message>
    <message>
        <source>%1 was not uninstalled</source>
        <translation>Không gỡ cài đặt được %1</translation>
    </message>
    <message>
        <source>%1 is not the file that this installation wrote (it was changed, or put there by something else). Nothing was removed. Put the original back or delete the file, then start %2 again.</source>
        <translation>%1 không phải là tệp mà lần cài đặt này đã ghi (tệp đã bị thay đổi, hoặc do thứ khác đặt vào đó). Không có gì bị xóa. Hãy đặt lại tệp gốc hoặc xóa tệp này, rồi chạy lại %2.</translation>
    </message>
    <message>
        <source>The boot menu entry could not be removed: %1</source>
        <translation>Không thể xóa mục trong menu khởi động: %1</translation>
    </message>
    <message>
        <source>the Morva entry in %1</source>
        <translation>mục Morva trong %1</translation>
    </message>
    <message>
        <source>bcdedit could not read the boot configuration (it ended with code %1).</source>
        <translation>bcdedit không đọc được cấu hình khởi động (nó kết thúc với mã %1).</translation>
    </message>
    <message>
        <source>the entry {%1} is still in the boot menu.</source>
        <translation>mục {%1} vẫn còn trong menu khởi động.</translation>
    </message>
    <message>
        <source>the Morva boot menu entry (its undo script %1 is missing)</source>
        <translation>mục Morva trong menu khởi động (tập lệnh hoàn tác %1 của nó bị thiếu)</translation>
    </message>
    <message>
        <source>the image&apos;s folders (their list %1 is missing)</source>
        <translation>các thư mục của ảnh đĩa (danh sách %1 của chúng bị thiếu)</translation>
    </message>
    <message>
        <source>the image&apos;s files (their list %1 is missing)</source>
        <translation>các tệp của ảnh đĩa (danh sách %1 của chúng bị thiếu)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> và %1 mục khác</translation>
    </message>
    <message>
        <source>%1 was not completely uninstalled</source>
        <translation>%1 chưa được gỡ cài đặt hoàn toàn</translation>
    </message>
    <message>
        <source>The removal could not take everything away. Still there: %1</source>
        <translation>Việc gỡ bỏ không thể xóa hết mọi thứ. Vẫn còn: %1</translation>
    </message>
</context>
</TS>

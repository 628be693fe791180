#!/bin/bash
# Builds the boot test's inputs into CACHE (created when missing):
#   vmlinuz     a Debian kernel, taken from its package without installing it
#   initrd.gz   a busybox initrd whose /init prints LODESTRAP-BOOT-OK and the
#               kernel command line on the serial port, then powers off
#   cd.iso      a CD image with an isolinux menu around those two files
#   cd-own-chain.iso
#               the same with Debian's shim and its signed GRUB in EFI/boot/
#   cd-uefi.iso the same CD started on UEFI as Debian's images start: the shim
#               and the CD's signed GRUB in EFI/boot/, the /.disk/info it looks
#               for and its boot/grub/grub.cfg
#   floppy.img  a 1.44 MB floppy whose boot sector prints LODESTRAP-FLOPPY-OK
#   debian-persist.iso, debian-persist-sb.iso, ubuntu-persist.iso, fedora-persist.iso
#               images whose initrds keep changes in the persistence file as
#               live-boot, casper and dracut do; -sb with Debian's signed
#               UEFI chain
#   debian.iso, ubuntu.iso, fedora.iso, real-nixos.iso, real-debian-live.iso
#               images laid out as those distributions lay out theirs, with
#               the menus of images/<name> around the same two files
# Each file is made once; a rerun only checks that they are there. Several
# tests may call this at once, so the work happens under a lock.
set -euo pipefail

cache=${1:?usage: make-fixtures.sh CACHE}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

exec 9>"$cache/.lock"
flock 9

fail() { echo "make-fixtures: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || fail "missing tool '$1' (Debian package $2)"; }

work=$(mktemp -d "$cache/.work.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Fetches a package file into $work/debs and echoes its path.
download() {
    mkdir -p "$work/debs"
    chmod 755 "$work" "$work/debs"   # apt drops to the _apt user when it can
    (cd "$work/debs" && apt-get download "$1" >&2) ||
        fail "apt-get download $1 failed; run 'apt-get update' and check the network"
    local deb
    deb=$(ls "$work/debs/$1"_*.deb 2>/dev/null | head -n1)
    [ -n "$deb" ] || fail "apt-get download $1 left no package file"
    echo "$deb"
}

# An initrd's root with busybox (its applets linked) and the named modules
# of the test kernel; the kernel package and busybox are unpacked once.
initrd_root() {
    local root=$1 modules=$2 applets=$3 deb m ko applet
    if [ ! -d "$work/kmods" ]; then
        mkdir -p "$work/kmods" "$work/kbb"
        deb=$(download "$(cat "$cache/vmlinuz.package")")
        dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$work/kmods" --wildcards './lib/modules/*'
        deb=$(download busybox-static)
        dpkg-deb -x "$deb" "$work/kbb"
    fi
    mkdir -p "$root/bin" "$root/dev" "$root/proc" "$root/sys" "$root/modules"
    for m in $modules; do
        ko=$(find "$work/kmods" -name "$m.ko" | head -n1)
        [ -s "$ko" ] || fail "the kernel package holds no $m.ko"
        cp "$ko" "$root/modules/"
    done
    cp "$work/kbb/bin/busybox" "$root/bin/busybox"
    for applet in $applets; do
        ln -s busybox "$root/bin/$applet"
    done
}

if [ ! -s "$cache/vmlinuz" ]; then
    need apt-cache apt; need dpkg-deb dpkg
    pkg=$(apt-cache depends linux-image-amd64 2>/dev/null |
          sed -n 's/^ *Depends: \(linux-image-[^ ]*-amd64\)$/\1/p' | head -n1)
    [ -n "$pkg" ] || fail "no linux-image-*-amd64 dependency of linux-image-amd64 in the package lists; run 'apt-get update'"
    deb=$(download "$pkg")
    # Only boot/ is needed; the modules would cost hundreds of megabytes.
    mkdir -p "$work/kernel"
    dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$work/kernel" --wildcards './boot/vmlinuz-*'
    kernel=$(ls "$work"/kernel/boot/vmlinuz-* | head -n1)
    [ -s "$kernel" ] || fail "$pkg holds no boot/vmlinuz-*"
    cp "$kernel" "$cache/vmlinuz.new" && mv "$cache/vmlinuz.new" "$cache/vmlinuz"
    echo "$pkg" > "$cache/vmlinuz.package"
fi

# The UEFI tests: the same kernel without its signature, a CD image around it,
# and a helper initrd that loads efivarfs and writes the firmware variables
# that a test appends to it (files /efivars/NAME), as Windows' bcdedit would.
if [ ! -s "$cache/vmlinuz-unsigned" ]; then
    need sbattach sbsigntool
    cp "$cache/vmlinuz" "$work/vmlinuz-unsigned"
    sbattach --remove "$work/vmlinuz-unsigned" >/dev/null || fail "sbattach could not remove the kernel's signature"
    mv "$work/vmlinuz-unsigned" "$cache/vmlinuz-unsigned"
fi
if [ ! -s "$cache/efivarfs.ko" ]; then
    need dpkg-deb dpkg
    deb=$(download "$(cat "$cache/vmlinuz.package")")
    mkdir -p "$work/modules"
    dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$work/modules" --wildcards './lib/modules/*/efivarfs.ko'
    ko=$(find "$work/modules" -name efivarfs.ko | head -n1)
    [ -s "$ko" ] || fail "the kernel package holds no efivarfs.ko"
    cp "$ko" "$cache/efivarfs.ko"
fi

if [ ! -s "$cache/initrd.gz" ]; then
    need dpkg-deb dpkg; need cpio cpio; need gzip gzip
    deb=$(download busybox-static)
    mkdir -p "$work/bb" "$work/root/bin" "$work/root/dev" "$work/root/proc" "$work/root/sys"
    dpkg-deb -x "$deb" "$work/bb"
    cp "$work/bb/bin/busybox" "$work/root/bin/busybox"
    for applet in sh mount mkdir cat echo poweroff sleep; do
        ln -s busybox "$work/root/bin/$applet"
    done
    cat > "$work/root/init" <<'INIT'
#!/bin/busybox sh
export PATH=/bin
mount -t proc proc /proc
mount -t devtmpfs devtmpfs /dev 2>/dev/null
line="CMDLINE: $(cat /proc/cmdline)"
# The serial port directly, so the marker arrives whatever console= says.
for out in /dev/ttyS0 /dev/console; do
    { echo "LODESTRAP-BOOT-OK"; echo "$line"; } > "$out" 2>/dev/null
done
sleep 1
poweroff -f
INIT
    chmod 755 "$work/root/init"
    (cd "$work/root" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) |
        gzip -9 > "$work/initrd.gz"
    size=$(stat -c %s "$work/initrd.gz")
    [ "$size" -gt 256000 ] || fail "initrd is only $size bytes; the program wants more than 250 KiB"
    mv "$work/initrd.gz" "$cache/initrd.gz"
fi

if [ ! -s "$cache/efivars-initrd.gz" ]; then
    need dpkg-deb dpkg; need cpio cpio; need gzip gzip
    deb=$(download busybox-static)
    mkdir -p "$work/bb2" "$work/vroot/bin" "$work/vroot/dev" "$work/vroot/proc" "$work/vroot/sys"
    dpkg-deb -x "$deb" "$work/bb2"
    cp "$work/bb2/bin/busybox" "$work/vroot/bin/busybox"
    for applet in sh mount mkdir cat echo poweroff sleep insmod ls; do
        ln -s busybox "$work/vroot/bin/$applet"
    done
    cp "$cache/efivarfs.ko" "$work/vroot/efivarfs.ko"
    cat > "$work/vroot/init" <<'INIT'
#!/bin/busybox sh
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev 2>/dev/null
insmod /efivarfs.ko
mount -t efivarfs efivarfs /sys/firmware/efi/efivars
ok=1
for v in /efivars/*; do
    cat "$v" > "/sys/firmware/efi/efivars/${v##*/}" || ok=0
done
[ $ok = 1 ] && echo "LODESTRAP-EFIVARS-OK" > /dev/ttyS0
ls /sys/firmware/efi/efivars > /dev/ttyS0
sleep 1
poweroff -f
INIT
    chmod 755 "$work/vroot/init"
    (cd "$work/vroot" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) |
        gzip -9 > "$work/efivars-initrd.gz"
    mv "$work/efivars-initrd.gz" "$cache/efivars-initrd.gz"
fi

if [ ! -s "$cache/cd-unsigned.iso" ]; then
    need xorriso xorriso
    mkdir -p "$work/cdu/casper" "$work/cdu/isolinux"
    cp "$cache/vmlinuz-unsigned" "$work/cdu/casper/vmlinuz"
    cp "$cache/initrd.gz" "$work/cdu/casper/initrd.gz"
    cp "$here/isolinux.cfg" "$work/cdu/isolinux/isolinux.cfg"
    xorriso -as mkisofs -quiet -R -J -V LIVECD -o "$work/cd-unsigned.iso" "$work/cdu" ||
        fail "xorriso could not build the CD image"
    mv "$work/cd-unsigned.iso" "$cache/cd-unsigned.iso"
fi

if [ ! -s "$cache/cd.iso" ]; then
    need xorriso xorriso
    mkdir -p "$work/cd/casper" "$work/cd/isolinux"
    cp "$cache/vmlinuz" "$work/cd/casper/vmlinuz"
    cp "$cache/initrd.gz" "$work/cd/casper/initrd.gz"
    cp "$here/isolinux.cfg" "$work/cd/isolinux/isolinux.cfg"
    xorriso -as mkisofs -quiet -R -J -V LIVECD -o "$work/cd.iso" "$work/cd" ||
        fail "xorriso could not build the CD image"
    mv "$work/cd.iso" "$cache/cd.iso"
fi

# The same CD carrying its own signed chain in EFI/boot/, as Debian's images
# do: the shim, and the signed GRUB whose prefix is /EFI/debian.
if [ ! -s "$cache/cd-own-chain.iso" ]; then
    need xorriso xorriso
    mkdir -p "$work/cdo/casper" "$work/cdo/isolinux" "$work/cdo/EFI/boot"
    cp "$cache/vmlinuz" "$work/cdo/casper/vmlinuz"
    cp "$cache/initrd.gz" "$work/cdo/casper/initrd.gz"
    cp "$here/isolinux.cfg" "$work/cdo/isolinux/isolinux.cfg"
    cp /usr/lib/shim/shimx64.efi.signed "$work/cdo/EFI/boot/bootx64.efi"
    cp /usr/lib/shim/mmx64.efi.signed "$work/cdo/EFI/boot/mmx64.efi"
    cp /usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed "$work/cdo/EFI/boot/grubx64.efi"
    xorriso -as mkisofs -quiet -R -J -V LIVECD -o "$work/cd-own-chain.iso" "$work/cdo" ||
        fail "xorriso could not build the CD image"
    mv "$work/cd-own-chain.iso" "$cache/cd-own-chain.iso"
fi

if [ ! -s "$cache/cd-uefi.iso" ]; then
    need xorriso xorriso
    rm -rf "$work/cdx"
    mkdir -p "$work/cdx/casper" "$work/cdx/isolinux" "$work/cdx/EFI/boot" "$work/cdx/boot/grub" "$work/cdx/.disk"
    cp "$cache/vmlinuz" "$work/cdx/casper/vmlinuz"
    cp "$cache/initrd.gz" "$work/cdx/casper/initrd.gz"
    cp "$here/isolinux.cfg" "$work/cdx/isolinux/isolinux.cfg"
    cp /usr/lib/shim/shimx64.efi.signed "$work/cdx/EFI/boot/bootx64.efi"
    cp /usr/lib/shim/mmx64.efi.signed "$work/cdx/EFI/boot/mmx64.efi"
    cp /usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed "$work/cdx/EFI/boot/grubx64.efi"
    echo "Lodestrap test CD" > "$work/cdx/.disk/info"
    cat > "$work/cdx/boot/grub/grub.cfg" <<'CFG'
set default=0
set timeout=1
menuentry "Try it" {
    linux /casper/vmlinuz console=ttyS0 root=CDLABEL=LIVECD rootfstype=iso9660 lodestrap.test=cd-uefi quiet --
    initrd /casper/initrd.gz
}
CFG
    xorriso -as mkisofs -quiet -R -J -V LIVECD -o "$work/cd-uefi.iso" "$work/cdx" ||
        fail "xorriso could not build the CD image"
    mv "$work/cd-uefi.iso" "$cache/cd-uefi.iso"
fi

# Today's images: the menus of images/NAME, the kernel and initrd at the
# paths those menus name, and the volume label the distribution gives.
# A name "real-X" takes the menus of the real distribution X as it ships them
# (tests/run/real-menus/X), unchanged.
todays_image() {
    local name=$1 label=$2
    shift 2
    [ -s "$cache/$name.iso" ] && return 0
    need xorriso xorriso
    rm -rf "$work/$name"
    case $name in
    real-*) cp -r "$here/../run/real-menus/${name#real-}" "$work/$name" ;;
    *) cp -r "$here/images/$name" "$work/$name" ;;
    esac
    local kernel initrd
    while [ $# -ge 2 ]; do
        kernel=$1 initrd=$2
        shift 2
        mkdir -p "$work/$name/$(dirname "$kernel")" "$work/$name/$(dirname "$initrd")"
        cp "$cache/vmlinuz" "$work/$name/$kernel"
        cp "$cache/initrd.gz" "$work/$name/$initrd"
    done
    xorriso -as mkisofs -quiet -R -J -V "$label" -o "$work/$name.iso" "$work/$name" ||
        fail "xorriso could not build $name.iso"
    mv "$work/$name.iso" "$cache/$name.iso"
}
todays_image debian "d-live 12.5.0 gn amd64" install/gtk/vmlinuz install/gtk/initrd.gz \
    live/vmlinuz live/initrd.img
todays_image ubuntu "Ubuntu 24.04 LTS amd64" casper/vmlinuz casper/initrd
todays_image fedora "Fedora-WS-Live-40-1-14" images/pxeboot/vmlinuz images/pxeboot/initrd.img
todays_image real-nixos "nixos-minimal-23.11-x86_64" boot/bzImage boot/initrd
todays_image real-debian-live "d-live 13.3.0 gn amd64" live/vmlinuz live/initrd.img \
    install/vmlinuz install/initrd.gz install/gtk/vmlinuz install/gtk/initrd.gz

# The persistence test: an initrd that does what live-boot does with a
# persistence file (finds it on the stick, checks its label and
# persistence.conf, mounts it read-write as ext4) and keeps a marker file in
# it, and a Debian-live-like image around it. The kernel's disk, FAT, loop
# and ext4 drivers are modules: they come from the same kernel package.
if [ ! -s "$cache/persist-initrd.gz" ]; then
    need dpkg-deb dpkg; need cpio cpio; need gzip gzip
    modules="scsi_common scsi_mod libata ata_piix crct10dif_common crct10dif_generic crc-t10dif crc64 crc64_rocksoft_generic crc64-rocksoft t10-pi sd_mod crc16 crc32c_generic mbcache jbd2 ext4 fat vfat nls_cp437 nls_ascii loop"
    initrd_root "$work/proot" "$modules" "sh mount umount mkdir cat echo poweroff sleep insmod losetup grep dd tr sync"
    cat > "$work/proot/init" <<INIT
#!/bin/busybox sh
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev 2>/dev/null
for m in $modules; do insmod /modules/\$m.ko 2>/dev/null; done
say() { echo "\$*" > /dev/ttyS0; }
end() { sync; sleep 1; poweroff -f; }
say "CMDLINE: \$(cat /proc/cmdline)"
case " \$(cat /proc/cmdline) " in
    *" persistence "*) ;;
    *) say "LODESTRAP-PERSIST-NOT-ASKED"; end ;;
esac
# However long the disk takes to show (the host's boot limit covers it);
# the log says what the guest is waiting for.
i=0
while [ ! -b /dev/sda1 ]; do
    sleep 1; i=\$((i + 1))
    [ \$((i % 60)) = 0 ] && say "waiting for /dev/sda1"
done
mkdir -p /medium /persist
mount -t vfat /dev/sda1 /medium || { say "LODESTRAP-PERSIST-NO-MEDIUM"; end; }
losetup /dev/loop0 /medium/persistence || { say "LODESTRAP-PERSIST-NO-FILE"; end; }
# The volume name live-boot looks for: the ext4 label, 120 bytes into the superblock.
label=\$(dd if=/dev/loop0 bs=1 skip=1144 count=16 2>/dev/null | tr -d '\\000')
[ "\$label" = persistence ] || { say "LODESTRAP-PERSIST-NO-LABEL \$label"; end; }
mount -t ext4 /dev/loop0 /persist || { say "LODESTRAP-PERSIST-NO-MOUNT"; end; }
grep -q '^/ union' /persist/persistence.conf || { say "LODESTRAP-PERSIST-NO-CONF"; end; }
if [ -f /persist/marker ]; then
    say "LODESTRAP-PERSIST-FOUND \$(cat /persist/marker)"
else
    echo "kept-from-the-first-start" > /persist/marker
    say "LODESTRAP-PERSIST-NEW"
fi
umount /persist
losetup -d /dev/loop0
umount /medium
end
INIT
    chmod 755 "$work/proot/init"
    (cd "$work/proot" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) |
        gzip -9 > "$work/persist-initrd.gz"
    mv "$work/persist-initrd.gz" "$cache/persist-initrd.gz"
fi
if [ ! -s "$cache/debian-persist.iso" ]; then
    need xorriso xorriso
    rm -rf "$work/dp"
    cp -r "$here/images/debian" "$work/dp"
    mkdir -p "$work/dp/live" "$work/dp/install/gtk"
    cp "$cache/vmlinuz" "$work/dp/live/vmlinuz"
    cp "$cache/persist-initrd.gz" "$work/dp/live/initrd.img"
    cp "$cache/vmlinuz" "$work/dp/install/gtk/vmlinuz"
    cp "$cache/initrd.gz" "$work/dp/install/gtk/initrd.gz"
    head -c 1048576 /dev/zero > "$work/dp/live/filesystem.squashfs"
    xorriso -as mkisofs -quiet -R -J -V "d-live 12.5.0 gn amd64" -o "$work/debian-persist.iso" "$work/dp" ||
        fail "xorriso could not build debian-persist.iso"
    mv "$work/debian-persist.iso" "$cache/debian-persist.iso"
fi

# Keeping changes for live-boot (started through UEFI), casper and dracut:
# initrds that look for the persistence as those do and keep a marker in it,
# and images around them. They carry the AHCI driver too, for q35.
#   live-boot, its system copied into memory (toram): every block device;
#     one labelled persistence is the persistence, on the others a file
#     persistence in the root of the file system is; it must be an ext
#     labelled persistence with "/ union" in persistence.conf.
#   casper: every block device; one labelled casper-rw is the persistence,
#     on the others a file casper-rw in the root of the file system is; the
#     upper and work folders are made in it when missing.
#   dracut: rd.live.overlay=<devspec>:<path>, devspec as dracut splits it
#     (up to the first ":"), UUID= and LABEL= found through the
#     /dev/disk/by-uuid and by-label links (made here from busybox's findfs,
#     which reads the volume ids as blkid does); the overlay file must hold
#     an ext4 with the folders overlayfs and ovlwork.
persist_initrd() {
    local name=$1 body=$2
    [ -s "$cache/$name" ] && return 0
    need dpkg-deb dpkg; need cpio cpio; need gzip gzip
    local root=$work/$name.root
    local modules="scsi_common scsi_mod libata ata_piix libahci ahci crct10dif_common crct10dif_generic crc-t10dif crc64 crc64_rocksoft_generic crc64-rocksoft t10-pi sd_mod crc16 crc32c_generic mbcache jbd2 ext4 fat vfat nls_cp437 nls_ascii loop overlay"
    initrd_root "$root" "$modules" "sh mount umount mkdir cat echo poweroff sleep insmod losetup grep dd tr sync findfs hexdump sed ln ls"
    {
        cat <<INIT
#!/bin/busybox sh
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev 2>/dev/null
for m in $modules; do insmod /modules/\$m.ko 2>/dev/null; done
INIT
        cat <<'INIT'
say() { echo "$*" > /dev/ttyS0; }
end() { sync; sleep 1; poweroff -f; }
# What blkid reads of an ext2/3/4: the magic and the volume name.
is_ext() { [ "$(dd if="$1" bs=1 skip=1080 count=2 2>/dev/null | hexdump -e '1/2 "%04x"')" = ef53 ]; }
ext_label() { dd if="$1" bs=1 skip=1144 count=16 2>/dev/null | tr -d '\000'; }
cmdline=" $(cat /proc/cmdline) "
say "CMDLINE: $cmdline"
if [ -d /sys/firmware/efi ]; then say "FIRMWARE: UEFI"; else say "FIRMWARE: BIOS"; fi
i=0
while [ ! -b /dev/sda1 ] && [ $i -lt 60 ]; do sleep 1; i=$((i + 1)); done
mkdir -p /medium /persist /lower /root
# Keeps a marker in an overlay over the live root whose upper and work
# folders are $1 and $2.
keep_marker() {
    mount -t overlay overlay -o "lowerdir=/lower,upperdir=$1,workdir=$2" /root ||
        { say "LODESTRAP-PERSIST-NO-OVERLAY"; end; }
    if [ -f /root/marker ]; then
        say "LODESTRAP-PERSIST-FOUND $(cat /root/marker)"
    else
        echo "kept-from-the-first-start" > /root/marker
        say "LODESTRAP-PERSIST-NEW"
    fi
    umount /root
}
INIT
        cat "$body"
        echo 'end'
    } > "$root/init"
    chmod 755 "$root/init"
    (cd "$root" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) | gzip -9 > "$work/$name"
    mv "$work/$name" "$cache/$name"
}

cat > "$work/casper-body" <<'INIT'
case $cmdline in *" persistent "*) ;; *) say "LODESTRAP-PERSIST-NOT-ASKED"; end ;; esac
cow=$(findfs LABEL=casper-rw 2>/dev/null)
for dev in /sys/block/*/* /sys/block/*; do
    [ -z "$cow" ] || break
    [ -e "$dev/dev" ] || continue
    node=/dev/${dev##*/}
    case $node in /dev/loop*|/dev/ram*) continue ;; esac
    if mount -t vfat "$node" /medium 2>/dev/null; then
        if [ -f /medium/casper-rw ] && losetup /dev/loop0 /medium/casper-rw; then cow=/dev/loop0; break; fi
        umount /medium
    fi
done
[ -n "$cow" ] || { say "LODESTRAP-PERSIST-NO-FILE"; end; }
is_ext "$cow" || { say "LODESTRAP-PERSIST-NO-EXT4"; end; }
mount -t ext4 "$cow" /persist || { say "LODESTRAP-PERSIST-NO-MOUNT"; end; }
say "LODESTRAP-PERSIST-FILE $cow labelled $(ext_label "$cow")"
mkdir -p /persist/upper /persist/work
keep_marker /persist/upper /persist/work
umount /persist
losetup -d /dev/loop0 2>/dev/null
umount /medium 2>/dev/null
INIT
persist_initrd casper-persist-initrd.gz "$work/casper-body"

cat > "$work/dracut-body" <<'INIT'
overlay=
for word in $cmdline; do case $word in rd.live.overlay=*) overlay=${word#rd.live.overlay=} ;; esac; done
[ -n "$overlay" ] || { say "LODESTRAP-PERSIST-NOT-ASKED"; end; }
devspec=${overlay%%:*}
pathspec=${overlay##*:}
# dracut finds UUID= and LABEL= through udev's /dev/disk/by-uuid and
# by-label links, made from what blkid reads; busybox's findfs reads the
# same volume ids.
mkdir -p /dev/disk/by-uuid /dev/disk/by-label
case $devspec in
    UUID=*) link=/dev/disk/by-uuid/${devspec#UUID=} ;;
    LABEL=*) link=/dev/disk/by-label/${devspec#LABEL=} ;;
    *) link= ;;
esac
found=$(findfs "$devspec" 2>/dev/null)
[ -n "$link" ] && [ -n "$found" ] && ln -s "$found" "$link"
device=${link:-$devspec}
[ -b "$device" ] || { say "LODESTRAP-PERSIST-NO-DEVICE $devspec"; end; }
say "LODESTRAP-PERSIST-DEVICE $devspec is $(ls -l "$device" | sed 's/.*-> //')"
mount -t vfat "$device" /medium || { say "LODESTRAP-PERSIST-NO-MEDIUM"; end; }
losetup /dev/loop0 "/medium$pathspec" || { say "LODESTRAP-PERSIST-NO-FILE $pathspec"; end; }
is_ext /dev/loop0 || { say "LODESTRAP-PERSIST-NO-EXT4"; end; }
mount -t ext4 /dev/loop0 /persist || { say "LODESTRAP-PERSIST-NO-MOUNT"; end; }
[ -d /persist/overlayfs ] && [ -d /persist/ovlwork ] || { say "LODESTRAP-PERSIST-NO-FOLDERS"; end; }
keep_marker /persist/overlayfs /persist/ovlwork
umount /persist
losetup -d /dev/loop0
umount /medium
INIT
persist_initrd dracut-persist-initrd.gz "$work/dracut-body"

cat > "$work/liveboot-body" <<'INIT'
case $cmdline in *" persistence "*) ;; *) say "LODESTRAP-PERSIST-NOT-ASKED"; end ;; esac
pers=$(findfs LABEL=persistence 2>/dev/null)
for dev in /sys/block/*/* /sys/block/*; do
    [ -z "$pers" ] || break
    [ -e "$dev/dev" ] || continue
    node=/dev/${dev##*/}
    case $node in /dev/loop*|/dev/ram*) continue ;; esac
    if mount -t vfat "$node" /medium 2>/dev/null; then
        if [ -f /medium/persistence ] && losetup /dev/loop0 /medium/persistence; then pers=/dev/loop0; break; fi
        umount /medium
    fi
done
[ -n "$pers" ] || { say "LODESTRAP-PERSIST-NO-FILE"; end; }
[ "$(ext_label "$pers")" = persistence ] || { say "LODESTRAP-PERSIST-NO-LABEL $(ext_label "$pers")"; end; }
is_ext "$pers" || { say "LODESTRAP-PERSIST-NO-EXT4"; end; }
mount -t ext4 "$pers" /persist || { say "LODESTRAP-PERSIST-NO-MOUNT"; end; }
grep -q '^/ union' /persist/persistence.conf || { say "LODESTRAP-PERSIST-NO-CONF"; end; }
say "LODESTRAP-PERSIST-FILE $pers labelled persistence"
mkdir -p /persist/rw /persist/work
keep_marker /persist/rw /persist/work
umount /persist
losetup -d /dev/loop0 2>/dev/null
umount /medium 2>/dev/null
INIT
persist_initrd liveboot-persist-initrd.gz "$work/liveboot-body"

# The Debian-live-like image with Debian's shim and its signed GRUB in
# EFI/boot/ and the /.disk/info that GRUB looks for, so that it reads the
# image's own boot/grub/grub.cfg, as on Debian's live images; every file of
# the chain and the kernel is signed, for a start under Secure Boot. Its
# config.cfg only sets a short timeout (GRUB loads no module under Secure
# Boot): the menu starts its default, live entry by itself.
if [ ! -s "$cache/debian-persist-sb.iso" ]; then
    need xorriso xorriso
    rm -rf "$work/dpu"
    cp -r "$here/images/debian" "$work/dpu"
    mkdir -p "$work/dpu/live" "$work/dpu/install/gtk" "$work/dpu/EFI/boot" "$work/dpu/.disk"
    cp "$cache/vmlinuz" "$work/dpu/live/vmlinuz"
    cp "$cache/liveboot-persist-initrd.gz" "$work/dpu/live/initrd.img"
    cp "$cache/vmlinuz" "$work/dpu/install/gtk/vmlinuz"
    cp "$cache/initrd.gz" "$work/dpu/install/gtk/initrd.gz"
    head -c 1048576 /dev/zero > "$work/dpu/live/filesystem.squashfs"
    cp /usr/lib/shim/shimx64.efi.signed "$work/dpu/EFI/boot/bootx64.efi"
    cp /usr/lib/shim/mmx64.efi.signed "$work/dpu/EFI/boot/mmx64.efi"
    cp /usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed "$work/dpu/EFI/boot/grubx64.efi"
    echo "Debian GNU/Linux 12 live (test image)" > "$work/dpu/.disk/info"
    printf 'set default=0\nset timeout=1\n' > "$work/dpu/boot/grub/config.cfg"
    xorriso -as mkisofs -quiet -R -J -V "d-live 12.5.0 gn amd64" -o "$work/debian-persist-sb.iso" "$work/dpu" ||
        fail "xorriso could not build debian-persist-sb.iso"
    mv "$work/debian-persist-sb.iso" "$cache/debian-persist-sb.iso"
fi

# The images: today's Ubuntu and Fedora menus around the kernel and these
# initrds, with the squashfs files that tell the live systems.
persist_image() {
    local name=$1 menus=$2 label=$3 initrd=$4 kernel=$5 initrdPath=$6 squashfs=$7
    [ -s "$cache/$name" ] && return 0
    need xorriso xorriso
    rm -rf "$work/$name.tree"
    cp -r "$here/images/$menus" "$work/$name.tree"
    mkdir -p "$work/$name.tree/$(dirname "$kernel")" "$work/$name.tree/$(dirname "$initrdPath")" \
        "$work/$name.tree/$(dirname "$squashfs")"
    cp "$cache/vmlinuz" "$work/$name.tree/$kernel"
    cp "$cache/$initrd" "$work/$name.tree/$initrdPath"
    head -c 1048576 /dev/zero > "$work/$name.tree/$squashfs"
    xorriso -as mkisofs -quiet -R -J -V "$label" -o "$work/$name" "$work/$name.tree" ||
        fail "xorriso could not build $name"
    mv "$work/$name" "$cache/$name"
}
persist_image ubuntu-persist.iso ubuntu "Ubuntu 24.04 LTS amd64" casper-persist-initrd.gz \
    casper/vmlinuz casper/initrd casper/minimal.squashfs
persist_image fedora-persist.iso fedora "Fedora-WS-Live-40-1-14" dracut-persist-initrd.gz \
    images/pxeboot/vmlinuz images/pxeboot/initrd.img LiveOS/squashfs.img

# The hard disk's live partition: an initrd that does what live-boot does
# with live-media= (finds the volume it names among the disks' partitions,
# mounts it, looks for live/filesystem.squashfs there) and reports what it
# found, and a Debian-live-like image around it.
if [ ! -s "$cache/livepart-initrd.gz" ] || [ ! -s "$cache/debian-livepart.iso" ]; then
    need dpkg-deb dpkg; need cpio cpio; need gzip gzip; need xorriso xorriso
    rm -rf "$work/lproot" "$work/lp"
    modules="scsi_common scsi_mod libata ata_piix libahci ahci crct10dif_common crct10dif_generic crc-t10dif crc64 crc64_rocksoft_generic crc64-rocksoft t10-pi sd_mod fat vfat nls_cp437 nls_ascii"
    initrd_root "$work/lproot" "$modules" "sh mount umount mkdir cat echo poweroff sleep insmod grep sync dd od tr"
    cat > "$work/lproot/init" <<INIT
#!/bin/busybox sh
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev 2>/dev/null
for m in $modules; do insmod /modules/\$m.ko 2>/dev/null; done
say() { echo "\$*" > /dev/ttyS0; }
end() { sync; sleep 1; poweroff -f; }
say "CMDLINE: \$(cat /proc/cmdline)"
media=""
for word in \$(cat /proc/cmdline); do
    case "\$word" in live-media=/dev/disk/by-uuid/*) media=\${word#live-media=/dev/disk/by-uuid/} ;; esac
done
[ -n "\$media" ] || { say "LODESTRAP-LIVE-NO-MEDIA-OPTION"; end; }
i=0
while [ ! -b /dev/sda1 ] && [ \$i -lt 60 ]; do sleep 1; i=\$((i + 1)); done
sleep 1
mkdir -p /medium
# A FAT volume's serial, as udev names it: the four bytes at 67, last first.
fatid() {
    set -- \$(dd if="\$1" bs=1 skip=67 count=4 2>/dev/null | od -An -tx1 | tr a-f A-F)
    [ \$# = 4 ] && echo "\$4\$3-\$2\$1"
}
for dev in /dev/sd[a-z][0-9]*; do
    [ "\$(fatid "\$dev")" = "\$media" ] || continue
    mount -t vfat -o ro "\$dev" /medium || { say "LODESTRAP-LIVE-NO-MOUNT \$dev"; end; }
    if [ -f /medium/live/filesystem.squashfs ]; then
        say "LODESTRAP-LIVE-FOUND \$media on \$dev: \$(cat /medium/live/marker.txt)"
    else
        say "LODESTRAP-LIVE-NO-FILES \$dev"
    fi
    umount /medium
    end
done
say "LODESTRAP-LIVE-NO-VOLUME \$media among \$(for d in /dev/sd[a-z][0-9]*; do echo "\$d=\$(fatid \$d)"; done)"
end
INIT
    chmod 755 "$work/lproot/init"
    (cd "$work/lproot" && find . | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) |
        gzip -9 > "$work/livepart-initrd.gz"
    mv "$work/livepart-initrd.gz" "$cache/livepart-initrd.gz"
    cp -r "$here/images/debian" "$work/lp"
    mkdir -p "$work/lp/live" "$work/lp/install/gtk"
    cp "$cache/vmlinuz" "$work/lp/live/vmlinuz"
    cp "$cache/livepart-initrd.gz" "$work/lp/live/initrd.img"
    cp "$cache/vmlinuz" "$work/lp/install/gtk/vmlinuz"
    cp "$cache/initrd.gz" "$work/lp/install/gtk/initrd.gz"
    head -c 1048576 /dev/zero > "$work/lp/live/filesystem.squashfs"
    echo "the live system's own files" > "$work/lp/live/marker.txt"
    # The medium named by its label, as the rewrite turns into the partition's identity.
    sed -i 's|boot=live components|boot=live components live-media=/dev/disk/by-label/LIVEPART|' \
        "$work/lp/isolinux/live.cfg" "$work/lp/boot/grub/grub.cfg"
    xorriso -as mkisofs -quiet -R -J -V "LIVEPART" -o "$work/debian-livepart.iso" "$work/lp" ||
        fail "xorriso could not build debian-livepart.iso"
    mv "$work/debian-livepart.iso" "$cache/debian-livepart.iso"
fi

if [ ! -s "$cache/floppy.img" ] || [ "$(stat -c %s "$cache/floppy.img")" != 1474560 ]; then
    need as binutils; need ld binutils
    as --32 -o "$work/floppy.o" "$here/floppy-boot.S" || fail "as could not assemble the boot sector"
    ld -m elf_i386 -Ttext 0x7c00 --oformat binary -o "$work/sector.bin" "$work/floppy.o" ||
        fail "ld could not link the boot sector"
    [ "$(stat -c %s "$work/sector.bin")" = 512 ] || fail "boot sector is not 512 bytes"
    truncate -s 1474560 "$work/floppy.img"
    dd if="$work/sector.bin" of="$work/floppy.img" conv=notrunc status=none
    mv "$work/floppy.img" "$cache/floppy.img"
fi

ls -l "$cache"

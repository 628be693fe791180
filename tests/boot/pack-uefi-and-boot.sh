#!/bin/bash
# Packs a simulated UEFI machine's EFI System Partition and system drive C:
# (host directories) into a GPT disk laid out as Windows Setup lays it out
# (100 MiB FAT32 ESP, 16 MiB MSR, NTFS C:), then starts OVMF at Morva's
# firmware entry once, as bcdedit's entry and bootsequence make it: a first
# start of a helper Linux (Debian's signed shim, GRUB and kernel on a disk of
# their own) writes Boot0080 for \EFI\Morva\shimx64.efi and BootNext into the
# copied variable store; the second start, with the system disk alone, takes
# BootNext. Waits for MARKER on the serial port.
#   pack-uefi-and-boot.sh ESP_DIR DRIVE_DIR WORK_DIR on|off FIXTURES MARKER [LIMIT [HOTKEY]]
# "on": Secure Boot on with Microsoft's keys (OVMF_VARS_4M.ms.fd); "off": no
# keys enrolled. LDS_NTFS_MKDIR names the helper that makes NTFS folders.
# With LDS_SYSTEM_DISK=IMAGE, that disk image (a simulated machine's system
# disk as a run left it) is booted as it is; ESP_DIR and DRIVE_DIR are unused.
set -euo pipefail

esp=${1:?usage: pack-uefi-and-boot.sh ESP_DIR DRIVE_DIR WORK_DIR on|off FIXTURES MARKER [LIMIT [HOTKEY]]}
drive=${2:?drive directory missing}
work=${3:?work directory missing}
secure=${4:?on or off missing}
fixtures=${5:?fixtures missing}
marker=${6:?marker missing}
limit=${7:-150}
hotkey=${8:-}

here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "pack-uefi-and-boot: $*" >&2; exit 2; }
need() { command -v "$1" >/dev/null 2>&1 || fail "missing tool '$1' (Debian package $2)"; }
need mkfs.fat dosfstools; need mcopy mtools; need sfdisk fdisk; need mkntfs ntfs-3g; need ntfscp ntfs-3g
need python3 python3; need cpio cpio
ovmf=/usr/share/OVMF
for f in OVMF_CODE_4M.secboot.fd OVMF_VARS_4M.ms.fd OVMF_VARS_4M.fd; do
    [ -r "$ovmf/$f" ] || fail "$ovmf/$f missing (Debian package ovmf)"
done
for f in /usr/lib/shim/shimx64.efi.signed /usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed; do
    [ -r "$f" ] || fail "$f missing (Debian packages shim-signed, grub-efi-amd64-signed)"
done
mkdir -p "$work"
export MTOOLS_SKIP_CHECK=1
img=$work/disk.img
rm -f "$img" "$work/helper.img" "$work/vars.fd" "$work/serial.log"
if [ -n "${LDS_SYSTEM_DISK:-}" ]; then
    img=$LDS_SYSTEM_DISK
    read -r esp_guid esp_start esp_sectors < <(sfdisk --json "$img" | python3 -c '
import json, sys
t = json.load(sys.stdin)["partitiontable"]
esp = [p for p in t["partitions"] if p["type"].upper() == "C12A7328-F81F-11D2-BA4B-00A0C93EC93B"][0]
print(esp["uuid"].lower(), esp["start"], esp["size"])') || fail "the disk $img has no EFI System Partition"
else
[ -s "$esp/EFI/Morva/shimx64.efi" ] || fail "the ESP has no \\EFI\\Morva\\shimx64.efi"

# The layout: fixed identifiers, so the firmware entry can name the ESP.
esp_guid=6f1a4c2e-93b1-4c5d-8e21-0a7b3c9d5e11
esp_start=2048
esp_sectors=204800
c_start=239616
c_mib=$(( $(du -sk "$drive" | cut -f1) / 1024 * 2 + 64 ))
total_mib=$(( c_start / 2048 + c_mib + 1 ))
truncate -s "${total_mib}M" "$img"
sfdisk -q "$img" <<GPT || fail "sfdisk failed"
label: gpt
unit: sectors
first-lba: 2048
start=$esp_start, size=$esp_sectors, type=C12A7328-F81F-11D2-BA4B-00A0C93EC93B, uuid=$esp_guid, name="EFI system partition"
start=206848, size=32768, type=E3C9E316-0B5C-4DB8-817D-F92DF00215AE, name="Microsoft reserved partition"
start=$c_start, size=$(( c_mib * 2048 )), type=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7, name="Basic data partition"
GPT

mkfs.fat -F 32 --offset=$esp_start -n SYSTEM "$img" $(( esp_sectors / 2 )) >/dev/null 2>&1 || fail "mkfs.fat of the ESP failed"
shopt -s dotglob nullglob
entries=("$esp"/*)
shopt -u dotglob nullglob
[ ${#entries[@]} -gt 0 ] && { mcopy -s -i "$img@@$(( esp_start * 512 ))" "${entries[@]}" ::/ || fail "mcopy onto the ESP failed"; }

# C:, as the hard-disk boot tests pack it.
mkdir_tool=${LDS_NTFS_MKDIR:?LDS_NTFS_MKDIR names no helper}
part=$work/part.img
rm -f "$part"
truncate -s "${c_mib}M" "$part"
mkntfs -F -Q -q -s 512 -L SYSTEM "$part" >/dev/null 2>&1 || fail "mkntfs failed"
folders=()
while IFS= read -r -d '' d; do folders+=("/${d#"$drive"/}"); done \
    < <(find "$drive" -mindepth 1 -type d -print0 | sort -z)
[ ${#folders[@]} -gt 0 ] && { "$mkdir_tool" "$part" "${folders[@]}" || fail "making the NTFS folders failed"; }
while IFS= read -r -d '' f; do
    ntfscp -q "$part" "$f" "/${f#"$drive"/}" || fail "ntfscp of $f failed"
done < <(find "$drive" -type f -print0)
dd if="$part" of="$img" bs=512 seek=$c_start conv=notrunc status=none
rm -f "$part"
fi

# The variables Windows' bcdedit would have set: Boot0080 (EFI_LOAD_OPTION,
# active, "Morva", HD(1,GPT,...)/File(\EFI\Morva\shimx64.efi)) and BootNext.
mkdir -p "$work/vars/efivars"
python3 - "$work/vars/efivars" "$esp_guid" $esp_start $esp_sectors <<'PY'
import struct, sys, uuid
out, guid, start, size = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
g = "8be4df61-93ca-11d2-aa0d-00e098032b8c"
attrs = struct.pack("<I", 7)  # non-volatile, boot service, runtime
hd = struct.pack("<BBHIQQ16sBB", 4, 1, 42, 1, start, size, uuid.UUID(guid).bytes_le, 2, 2)
path = "\\EFI\\Morva\\shimx64.efi\0".encode("utf-16-le")
fp = struct.pack("<BBH", 4, 4, 4 + len(path)) + path
end = struct.pack("<BBH", 0x7F, 0xFF, 4)
paths = hd + fp + end
option = struct.pack("<IH", 1, len(paths)) + "Morva\0".encode("utf-16-le") + paths
open(f"{out}/Boot0080-{g}", "wb").write(attrs + option)
open(f"{out}/BootNext-{g}", "wb").write(attrs + struct.pack("<H", 0x80))
PY
(cd "$work/vars" && find efivars | LC_ALL=C sort | cpio -o -H newc -R 0:0 --quiet) > "$work/vars.cpio"

# The helper's disk: the signed chain in the removable-media path.
hmib=64
truncate -s "${hmib}M" "$work/helper.img"
python3 - "$work/helper.img" <<'PY'
import struct, sys
with open(sys.argv[1], "r+b") as f:
    f.seek(0, 2)
    sectors = f.tell() // 512
    f.seek(446)
    f.write(struct.pack("<B3sB3sII", 0x80, b"\xfe\xff\xff", 0xEF, b"\xfe\xff\xff", 2048, sectors - 2048)
            + bytes(48) + b"\x55\xaa")
PY
mkfs.fat -F 32 --offset=2048 -n HELPER "$work/helper.img" $(( hmib * 1024 - 1024 )) >/dev/null ||
    fail "mkfs.fat of the helper disk failed"
# Two newc archives in one stream (the first padded to 512 bytes): the
# kernel unpacks both.
{ gzip -dc "$fixtures/efivars-initrd.gz"; cat "$work/vars.cpio"; } | gzip -1 > "$work/helper-initrd"
printf 'set timeout=0\nregexp --set=1:root %s "$cmdpath"\nlinux /vmlinuz console=ttyS0\ninitrd /helper-initrd\nboot\n' \
    "'^\\(([^)]*)\\)'" > "$work/helper-grub.cfg"
mmd -i "$work/helper.img@@1M" ::/EFI ::/EFI/BOOT
mcopy -i "$work/helper.img@@1M" /usr/lib/shim/shimx64.efi.signed ::/EFI/BOOT/BOOTX64.EFI
mcopy -i "$work/helper.img@@1M" /usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed ::/EFI/BOOT/grubx64.efi
mcopy -i "$work/helper.img@@1M" "$work/helper-grub.cfg" ::/EFI/BOOT/grub.cfg
mcopy -i "$work/helper.img@@1M" "$fixtures/vmlinuz" ::/vmlinuz
mcopy -i "$work/helper.img@@1M" "$work/helper-initrd" ::/helper-initrd

if [ "$secure" = on ]; then
    cp "$ovmf/OVMF_VARS_4M.ms.fd" "$work/vars.fd"
else
    cp "$ovmf/OVMF_VARS_4M.fd" "$work/vars.fd"
fi
firmware=(-machine q35,smm=on -global driver=cfi.pflash01,property=secure,value=on
          -drive "if=pflash,format=raw,unit=0,file=$ovmf/OVMF_CODE_4M.secboot.fd,readonly=on"
          -drive "if=pflash,format=raw,unit=1,file=$work/vars.fd")

"$here/boot-disk.sh" "$work/helper" LODESTRAP-EFIVARS-OK 900 "" "${firmware[@]}" \
    -drive "file=$work/helper.img,format=raw,if=ide" ||
    fail "the helper did not write the firmware variables"
LDS_HOTKEY_SECONDS=${LDS_HOTKEY_SECONDS:-40} \
exec "$here/boot-disk.sh" "$work" "$marker" "$limit" "$hotkey" "${firmware[@]}" \
    -drive "file=$img,format=raw,if=ide"

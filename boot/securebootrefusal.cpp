#include "boot/securebootrefusal.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("lodestrap", text); }

} // namespace

QString secureBootRefusal(const authenticode::Result& result, const QString& kernel, bool imageOwnChain)
{
    using V = authenticode::Verdict;
    QString why;
    switch (result.verdict) {
    case V::Unsigned:
        why = tr("Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.").arg(kernel);
        break;
    case V::Untrusted:
        why = (imageOwnChain ? tr("Secure Boot is on, and the kernel %1 is signed by \"%2\", but with no key that the "
                                  "image's own shim trusts, so the PC would refuse to start it.")
                             : tr("Secure Boot is on, and the kernel %1 is signed by \"%2\", but not with Debian's "
                                  "key, so the PC would refuse to start it."))
                  .arg(kernel, result.signer);
        break;
    case V::Mismatch:
        why = tr("Secure Boot is on, and the kernel %1 carries a signature that does not match its bytes (it was "
                 "changed after signing), so the PC would refuse to start it.")
                  .arg(kernel);
        break;
    case V::Revoked:
        why = tr("Secure Boot is on, and the kernel %1 is on the shim's list of revoked files, so the PC would "
                 "refuse to start it.")
                  .arg(kernel);
        break;
    default:
        why = tr("Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC would refuse "
                 "to start it.")
                  .arg(kernel);
    }
    return why + " " +
           tr("Nothing was changed. Switch Secure Boot off in the PC's firmware settings, or use the USB Drive "
              "target, or choose a system that carries its own signed boot chain (EFI\\BOOT\\BOOTX64.EFI with "
              "grubx64.efi beside it) or whose kernel is signed with Debian's key.");
}

QString imageChainNote(efichain::ChainRefusal why)
{
    using R = efichain::ChainRefusal;
    const QString reason =
        why == R::NoGrubBeside     ? tr("it has no grubx64.efi beside EFI\\BOOT\\BOOTX64.EFI")
        : why == R::NotAShim       ? tr("its EFI\\BOOT\\BOOTX64.EFI is no shim (it names no vendor certificate)")
        : why == R::GrubNotTrusted ? tr("its grubx64.efi is not signed with a key its shim trusts")
                                   : tr("its GRUB would not read Morva's menu from Morva's folder on the EFI "
                                        "System Partition");
    return tr("The image's own UEFI boot chain was not used (%1); Debian's signed shim and GRUB start it instead.")
        .arg(reason);
}

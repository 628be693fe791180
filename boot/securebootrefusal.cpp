/*
 * Turns a verdict on a kernel, or the reason an image's boot chain was passed over, into a
 * translated message for the user. Both functions only build text: a switch picks the reason, and
 * a fixed sentence is joined to it at the end. They keep no state and decide nothing about what is
 * started.
 */
#include "boot/securebootrefusal.h"

#include <QCoreApplication>

// The words are the window's, in its translation context.
QString secureBootRefusal(const authenticode::Result& result, const QString& kernel, bool imageOwnChain)
{
    using V = authenticode::Verdict;
    QString why;
    switch (result.verdict) {
    case V::Unsigned:
        why = QCoreApplication::translate(
                  "lodestrap", "Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.")
                  .arg(kernel);
        break;
    case V::Untrusted:
        // The parentheses let the one arg call fill whichever sentence was chosen; without them it
        // would apply to the second only. Both values go in at once, so a "%2" in the kernel's
        // name is not replaced by the signer.
        why = (imageOwnChain
                   ? QCoreApplication::translate("lodestrap",
                                                 "Secure Boot is on, and the kernel %1 is signed by \"%2\", but with "
                                                 "no key that the image's own shim trusts, so the PC would refuse "
                                                 "to start it.")
                   : QCoreApplication::translate("lodestrap",
                                                 "Secure Boot is on, and the kernel %1 is signed by \"%2\", but not "
                                                 "with Debian's key, so the PC would refuse to start it."))
                  .arg(kernel, result.signer);
        break;
    case V::Mismatch:
        why = QCoreApplication::translate("lodestrap",
                                          "Secure Boot is on, and the kernel %1 carries a signature that does not "
                                          "match its bytes (it was changed after signing), so the PC would refuse "
                                          "to start it.")
                  .arg(kernel);
        break;
    case V::Revoked:
        why = QCoreApplication::translate("lodestrap",
                                          "Secure Boot is on, and the kernel %1 is on the shim's list of revoked "
                                          "files, so the PC would refuse to start it.")
                  .arg(kernel);
        break;
    // Any verdict without a case above ends up with this wording, so call the function only for a
    // kernel that is to be refused.
    default:
        why = QCoreApplication::translate("lodestrap",
                                          "Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, "
                                          "so the PC would refuse to start it.")
                  .arg(kernel);
    }
    // This advice follows every reason, which is why each of them is a full sentence. It also says
    // that nothing was changed, so the message fits only before the run has written anything.
    return why + " " +
           QCoreApplication::translate("lodestrap",
                                       "Nothing was changed. Switch Secure Boot off in the PC's firmware settings, or "
                                       "use the USB Drive target, or choose a system that carries its own signed "
                                       "boot chain (EFI\\BOOT\\BOOTX64.EFI with grubx64.efi beside it) or whose "
                                       "kernel is signed with Debian's key.");
}

QString imageChainNote(efichain::ChainRefusal why)
{
    using R = efichain::ChainRefusal;
    // Each reason is a clause without capital or full stop, because it lands inside the
    // parentheses of the sentence below: "... was not used (it has no grubx64.efi beside
    // EFI\BOOT\BOOTX64.EFI); Debian's ...".
    QString reason;
    switch (why) {
    case R::NoGrubBeside:
        reason = QCoreApplication::translate("lodestrap", "it has no grubx64.efi beside EFI\\BOOT\\BOOTX64.EFI");
        break;
    case R::NotAShim:
        reason = QCoreApplication::translate(
            "lodestrap", "its EFI\\BOOT\\BOOTX64.EFI is no shim (it names no vendor certificate)");
        break;
    case R::GrubNotTrusted:
        reason = QCoreApplication::translate("lodestrap", "its grubx64.efi is not signed with a key its shim trusts");
        break;
    // A refusal value added later would get this text too until it has its own case.
    default:
        reason = QCoreApplication::translate(
            "lodestrap", "its GRUB would not read Morva's menu from Morva's folder on the EFI System Partition");
    }
    return QCoreApplication::translate("lodestrap", "The image's own UEFI boot chain was not used (%1); Debian's "
                                                    "signed shim and GRUB start it instead.")
        .arg(reason);
}

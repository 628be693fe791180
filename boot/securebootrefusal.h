// The words for a kernel that Secure Boot would refuse, and for an image
// whose own boot chain cannot be used.
#pragma once

#include "boot/authenticode.h"
#include "boot/efichain.h"

#include <QString>

QString secureBootRefusal(const authenticode::Result& result, const QString& kernel, bool imageOwnChain);
QString imageChainNote(efichain::ChainRefusal why);

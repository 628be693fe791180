/*
 * Adds entries to parallel lists, where one index must mean the same entry.
 */
#include "engine/installengine.h"

void BootEntryLists::append(const QString& kernel, const QString& initrd, const QString& label,
                            const QString& option)
{
    kernels << kernel;
    initrds << initrd;
    labels << label;
    options << option;
}

void BootEntryLists::append(const BootEntryLists& other)
{
    kernels << other.kernels;
    initrds << other.initrds;
    labels << other.labels;
    options << other.options;
    // The first default named wins; later lists don't replace it.
    if (defaultLabel.isEmpty())
        defaultLabel = other.defaultLabel;
}

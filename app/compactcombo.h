// A drop-down list narrower than its longest item would need: the form gives
// the image type list 51 pixels, less than a platform style leaves for the
// text beside its arrow.
#pragma once

class QComboBox;
class QObject;

// Gives the list a slim arrow and a slightly condensed font; `owner` keeps the
// style and must outlive the list.
void makeCompact(QComboBox* combo, QObject* owner);

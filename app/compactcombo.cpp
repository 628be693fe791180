#include "compactcombo.h"

#include <QComboBox>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace {

// The platform style draws the list as ever, only with its arrow in a slim
// strip at the right edge, and the text field running up to that strip.
class CompactComboStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl part, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox)
            return rect;
        const QRect whole = option->rect;
        const QRect arrow(whole.right() - arrowWidth, whole.top(), arrowWidth, whole.height());
        if (part == SC_ComboBoxArrow)
            rect = arrow;
        else if (part == SC_ComboBoxEditField)
            rect.setLeft(whole.left() + textInset), rect.setRight(arrow.left() - 1);
        else
            return rect;
        return visualRect(option->direction, whole, rect);
    }

private:
    static constexpr int arrowWidth = 10;
    static constexpr int textInset = 2;
};

} // namespace

void makeCompact(QComboBox* combo, QObject* owner)
{
    auto* style = new CompactComboStyle;
    style->setParent(owner);
    combo->setStyle(style);
    // Where the platform has a condensed face (or can narrow one), the longer
    // names keep a little air; elsewhere the font stays as it is.
    QFont font = combo->font();
    font.setStretch(QFont::SemiCondensed);
    combo->setFont(font);
}

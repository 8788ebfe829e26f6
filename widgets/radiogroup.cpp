/*
 * Builds a captioned box of radio buttons laid out in a grid. Each button is numbered by its list
 * index in an exclusive button group, which reports the chosen one.
 */
#include "widgets/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace numerilo {

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int columns,
                       QWidget *parent)
    : QGroupBox(caption, parent), m_items(new QButtonGroup(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 4, 2);
    grid->setSpacing(0);
    // Ceiling division, so columns must be positive: 5 items in 2 columns give 3 rows, putting
    // items 0–2 in column 0 and items 3–4 in column 1.
    const int rows = (items.size() + columns - 1) / columns;
    for (int index = 0; index < items.size(); ++index) {
        auto *item = new QRadioButton(items[index], this);
        m_items->addButton(item, index);
        grid->addWidget(item, index % rows, index / rows);
    }
}

int RadioGroup::itemIndex() const { return m_items->checkedId(); }

QList<QAbstractButton *> RadioGroup::items() const { return m_items->buttons(); }

} // namespace numerilo

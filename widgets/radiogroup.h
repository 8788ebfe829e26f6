#pragma once

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;

namespace numerilo {

// A captioned group of radio buttons filling its columns one after the other,
// with the index of the chosen item (-1 while none is chosen).
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent);

    int itemIndex() const;
    QList<QAbstractButton *> items() const;

private:
    QButtonGroup *m_items;
};

} // namespace numerilo

/*
 * Shared helpers for the compute actions: each reads a box's text or formats a value with the
 * separator from localeDecimalSeparator(), so input and output follow the same locale setting.
 */
#include "calculationrun.h"

#include "numberreading.h"
#include "resultformatting.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QThread>

namespace numerilo {

QChar localeDecimalSeparator()
{
    // QLocale() is the system locale unless a default was set (tests pin one).
    const QString point = QLocale().decimalPoint();
    // A locale whose decimal point is more than one character contributes only its first
    // character.
    return point.isEmpty() ? QChar(u'.') : point.front();
}

namespace {
// A bar holds its position within its range; QProgressBar would ignore a
// value beyond it instead.
void setClampedPosition(QProgressBar *bar, int position)
{
    // For example, runBusyIndicator's steps reach 8, 16, 24, 32 and 40, after which 48 and above
    // are held at 40.
    bar->setValue(qBound(bar->minimum(), position, bar->maximum()));
}
} // namespace

void runBusyIndicator(QProgressBar *bar)
{
    constexpr int kSteps = 40;
    constexpr int kStep = 8;
    constexpr int kMaximum = 40;
    // Starting at 0 before the maximum changes means each run begins empty, whatever an earlier
    // run or the initial 0 to 1000 range left behind.
    bar->setValue(0);
    bar->setMaximum(kMaximum);
    // The bar is full after five steps; the remaining 35 only pause and process events.
    for (int i = 0; i < kSteps; ++i) {
        setClampedPosition(bar, bar->value() + kStep);
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
}

double numberFrom(const QLineEdit *box) { return readInput(box->text(), localeDecimalSeparator()); }

std::int32_t wholeNumberFrom(const QLineEdit *box) { return readWholeNumber(box->text()); }

QString formatted(long double value) { return formatResult(value, localeDecimalSeparator()); }

QString expressionText(const QList<ExpressionPiece> &pieces)
{
    QString line;
    for (const ExpressionPiece &piece : pieces) {
        // A box piece is read at this moment, so the line shows the box's current text.
        if (const auto *box = std::get_if<const QLineEdit *>(&piece))
            line += (*box)->text();
        else
            line += std::get<QString>(piece);
    }
    return line;
}

void applyArming(bool armed, const QList<QWidget *> &buttons, const QList<QLabel *> &labels,
                 const QList<QWidget *> &boxes)
{
    for (QWidget *button : buttons)
        button->setEnabled(armed);
    for (QLabel *label : labels) {
        QPalette palette = label->palette();
        // Armed labels turn pure red and unarmed ones black, both set directly in the palette
        // rather than taken from the style.
        palette.setColor(QPalette::WindowText, armed ? QColor(255, 0, 0) : QColor(0, 0, 0));
        label->setPalette(palette);
    }
    for (QWidget *box : boxes)
        box->setEnabled(armed);
}

} // namespace numerilo

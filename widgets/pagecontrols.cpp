#include "widgets/pagecontrols.h"

#include "widgets/palettecolours.h"
#include "widgets/spokenresult.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace numerilo {

namespace {

const char kFitPendingProperty[] = "numerilo_fitpending";
const char kSelectablePendingProperty[] = "numerilo_selectablepending";

// The tab page `widget` lies on, while that page is out of view. A page is
// made inside its tab control and moves into the control's stack when added.
QWidget *pageOutOfView(QWidget *widget)
{
    for (QWidget *page = widget; page->parentWidget(); page = page->parentWidget()) {
        const QWidget *holder = page->parentWidget();
        if (qobject_cast<const QStackedWidget *>(holder)
            || qobject_cast<const QTabWidget *>(holder))
            return page->isVisible() ? nullptr : page;
    }
    return nullptr;
}

// Selectable by mouse and keyboard, so that a result can be copied, and
// reached by a click, not by Tab, so that the pages' tab order stays as it is.
// Either makes the label hold a text document.
void makeSelectable(QLabel *label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::ClickFocus);
}

// Finishes the labels of a page out of view when the page comes into view:
// fits those whose captions were set meanwhile (measuring a caption loads its
// font and shapes its text) and makes its result labels selectable. Start-up
// does either only for the page in front.
class FinishWhenShown : public QObject
{
public:
    static void defer(QLabel *label, QWidget *page, const char *pending)
    {
        static auto *const finisher = new FinishWhenShown(qApp);
        label->setProperty(pending, true);
        page->installEventFilter(finisher);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // Made selectable first: a selectable label measures its caption
            // through its text document.
            for (QLabel *label : watched->findChildren<QLabel *>()) {
                if (takePending(label, kSelectablePendingProperty))
                    makeSelectable(label);
                if (takePending(label, kFitPendingProperty))
                    label->adjustSize();
            }
        }
        return false;
    }

private:
    using QObject::QObject;

    static bool takePending(QLabel *label, const char *pending)
    {
        if (!label->property(pending).toBool())
            return false;
        label->setProperty(pending, QVariant());
        return true;
    }
};

} // namespace

QFont windowFont(int pixelSize)
{
    // The first installed of the faces, decided once: given them all, Qt
    // would look for each missing one again at every size and script.
    static const QString family = [] {
        const char *const faces[] = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                                     "Arimo", "DejaVu Sans"};
        for (const char *face : faces) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(face)))
                return QString::fromLatin1(face);
        }
        return QString();
    }();
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixelSize);
    return font;
}

QLabel *addLabel(QWidget *page, const char *name, const QString &caption, QPoint at,
                 LabelColour colour)
{
    auto *label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    if (colour != LabelColour::WindowText)
        setLabelColour(label, colour);
    setCaption(label, caption);
    return label;
}

QLabel *addResultLabel(QWidget *page, const char *name, QPoint at, const QString &caption)
{
    auto *label = new ResultLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    setCaption(label, caption);
    if (QWidget *hidden = pageOutOfView(label))
        FinishWhenShown::defer(label, hidden, kSelectablePendingProperty);
    else
        makeSelectable(label);
    return label;
}

void setCaption(QLabel *label, const QString &caption)
{
    const QString before = label->text();
    label->setText(caption);
    if (QWidget *page = pageOutOfView(label))
        FinishWhenShown::defer(label, page, kFitPendingProperty);
    else
        label->adjustSize();
    if (auto *result = qobject_cast<ResultLabel *>(label))
        result->announceCaption(before);
}

QLineEdit *addEditBox(QWidget *page, const char *name, const QRect &geometry,
                      const QString &accessibleName)
{
    auto *box = new QLineEdit(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    return box;
}

QLineEdit *addResultBox(QWidget *page, const char *name, const QRect &geometry)
{
    return addEditBox(page, name, geometry, QString());
}

void setBoxColour(QLineEdit *box, QPalette::ColorRole role)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(role));
    box->setPalette(palette);
}

QPushButton *addButton(QWidget *page, const char *name, const QString &caption,
                       const QRect &geometry, const QString &accessibleName)
{
    auto *button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QCheckBox *addCheckBox(QWidget *page, const char *name, const QRect &geometry,
                       const QString &accessibleName)
{
    auto *box = new QCheckBox(QString::fromLatin1(name), page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    return box;
}

QFrame *addBevelLine(QWidget *page, const char *name, int x)
{
    auto *line = new QFrame(page);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    // The height of a page's client area; the page is not laid out yet.
    constexpr int kPageHeight = 327;
    line->setGeometry(x, 0, 2, kPageHeight);
    return line;
}

void setTabOrderChain(const QList<QWidget *> &widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void applyArming(bool armed, const QList<QWidget *> &buttons, const QList<QLabel *> &labels,
                 const QList<QWidget *> &boxes)
{
    for (QWidget *button : buttons)
        button->setEnabled(armed);
    for (QLabel *label : labels)
        setLabelColour(label, armed ? LabelColour::Red : LabelColour::Black);
    for (QWidget *box : boxes)
        box->setEnabled(armed);
}

} // namespace numerilo

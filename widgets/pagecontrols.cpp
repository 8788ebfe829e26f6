#include "widgets/pagecontrols.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace numerilo {

QLabel *addLabel(QWidget *page, const char *name, const QString &caption, QPoint at,
                 LabelColour colour)
{
    auto *label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    if (colour == LabelColour::Blue) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        label->setPalette(palette);
    }
    setCaption(label, caption);
    return label;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
}

QLineEdit *addEditBox(QWidget *page, const char *name, const QRect &geometry)
{
    auto *box = new QLineEdit(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

void setBoxColour(QLineEdit *box, QPalette::ColorRole role)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(role));
    box->setPalette(palette);
}

QPushButton *addButton(QWidget *page, const char *name, const QString &caption,
                       const QRect &geometry)
{
    auto *button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QCheckBox *addCheckBox(QWidget *page, const char *name, const QRect &geometry)
{
    auto *box = new QCheckBox(QString::fromLatin1(name), page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

namespace {
// Takes the white ground out of a picture drawn on white: each pixel becomes
// the least transparent colour that, laid over white, gives the pixel back.
// Black stays black, white vanishes, and the grey and tinted edges of smooth
// lines fade out instead of leaving a pale fringe on the page colour.
QImage withoutWhiteGround(const QImage &picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int channels[] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            const int alpha = 255 - *std::min_element(std::begin(channels), std::end(channels));
            if (alpha == 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            auto unblended = [alpha](int channel) {
                return 255 - (255 - channel) * 255 / alpha;
            };
            line[x] = qRgba(unblended(channels[0]), unblended(channels[1]), unblended(channels[2]),
                            alpha);
        }
    }
    return image;
}
} // namespace

QLabel *addPicture(QWidget *page, const char *name, const QString &resource, QPoint at)
{
    auto *picture = new QLabel(page);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(QPixmap::fromImage(withoutWhiteGround(QImage(resource))));
    picture->move(at);
    picture->adjustSize();
    return picture;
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

} // namespace numerilo

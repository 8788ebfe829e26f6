#include "document/solutiondocument.h"

#include "document/formulaobjects.h"
#include "document/pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>

#include <algorithm>

namespace numerilo {

namespace {

// A figure's place in the document, in pixels of a 96-per-inch screen.
constexpr QSizeF kFigureSize(220, 165);
constexpr int kFigureObject = QTextFormat::UserObject + 1;
constexpr int kFigureIndex = QTextFormat::UserProperty + 1;

// Draws the figures of one document where its text stands, as vectors in the
// painter's device: lines on screen, line segments and curves in a PDF.
class FigureObjects : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The document's handler, without figures, drawing in `colours` from now on.
    static FigureObjects *of(QTextDocument *document, const figure::Colours &colours)
    {
        auto *figures = document->findChild<FigureObjects *>(QString(), Qt::FindDirectChildrenOnly);
        if (!figures)
            figures = new FigureObjects(document);
        figures->m_colours = colours;
        figures->m_drawings.clear();
        return figures;
    }

    // The character that stands for `drawing`, its tooltip saying what it shows.
    QTextCharFormat format(const figure::Drawing &drawing, const QString &description)
    {
        QTextCharFormat format;
        format.setObjectType(kFigureObject);
        format.setToolTip(description);
        format.setProperty(kFigureIndex, int(m_drawings.size()));
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        m_drawings.push_back(drawing);
        return format;
    }

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &) override
    {
        return kFigureSize * scale(document);
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &format) override
    {
        const auto index = std::size_t(format.intProperty(kFigureIndex));
        if (index >= m_drawings.size())
            return;
        painter->save();
        QFont font = document->defaultFont();
        font.setPixelSize(std::max(1, qRound(13 * scale(document))));
        painter->setFont(font);
        figure::paint(*painter, m_drawings[index], rect, m_colours);
        painter->restore();
    }

private:
    explicit FigureObjects(QTextDocument *document) : QObject(document)
    {
        document->documentLayout()->registerHandler(kFigureObject, this);
    }

    // Document units per pixel of a 96-per-inch screen: a printer's are finer.
    static qreal scale(QTextDocument *document)
    {
        const QPaintDevice *device = document->documentLayout()->paintDevice();
        return device ? device->logicalDpiY() / 96.0 : 1.0;
    }

    figure::Colours m_colours;
    std::vector<figure::Drawing> m_drawings;
};

// Laid on its ground: a PDF then holds the picture without a mask.
QImage onGround(const QImage &picture, const QColor &ground)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(picture.devicePixelRatio());
    image.fill(ground);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    return image;
}

QTextBlockFormat blockWithMargins(qreal top, qreal bottom)
{
    QTextBlockFormat block;
    block.setTopMargin(top);
    block.setBottomMargin(bottom);
    return block;
}

} // namespace

SolutionLook lookOnPaper()
{
    return {Qt::black, false, {Qt::black, QColor(0, 0, 255), Qt::white}, 2.0};
}

QList<int> fillDocument(QTextDocument *document, const QList<SolutionLine> &lines,
                        const SolutionLook &look, qreal width)
{
    // Cursors, for they keep their places while figures are moved below.
    QList<QTextCursor> stepNames;
    QList<QTextCursor> figuresPlaced;
    document->clear();
    FigureObjects *figures = FigureObjects::of(document, look.figure);
    FormulaObjects *formulas = FormulaObjects::of(document, look.ink);
    const qreal lineWidth = width - 2 * document->documentMargin();
    QTextCursor cursor(document);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QFont titleFont = document->defaultFont();
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    else
        titleFont.setPixelSize(qRound(titleFont.pixelSize() * 1.2));
    titleFont.setBold(true);
    QTextCharFormat title;
    title.setFont(titleFont);
    bool first = true;
    const auto addBlock = [&](const QTextBlockFormat &block, const QTextCharFormat &format,
                              const QString &text) {
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        cursor.insertText(text, format);
    };
    int pictureNumber = 0;
    for (const SolutionLine &line : lines) {
        switch (line.kind) {
        case SolutionLine::Title:
            addBlock(blockWithMargins(0, 6), title, line.plain);
            break;
        case SolutionLine::Name:
            addBlock(blockWithMargins(12, 2), bold, line.plain);
            stepNames << cursor;
            break;
        case SolutionLine::Pictures: {
            addBlock(blockWithMargins(4, 4), plain, QString());
            for (const FormulaPicture *picture : line.pictures) {
                const QString name = QStringLiteral("formula:%1").arg(pictureNumber++);
                const QImage image = onGround(formulaPicture(*picture, look.pixelRatio, look.ink),
                                              look.figure.ground);
                document->addResource(QTextDocument::ImageResource, QUrl(name), image);
                QTextImageFormat format;
                format.setName(name);
                format.setWidth(image.deviceIndependentSize().width());
                format.setHeight(image.deviceIndependentSize().height());
                format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                cursor.insertImage(format);
                cursor.insertText(QStringLiteral("  "), plain);
            }
            if (line.sketch) {
                figuresPlaced << cursor;
                figuresPlaced.back().setKeepPositionOnInsert(true);
                cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                                  figures->format(*line.sketch->drawing(), line.sketch->description()));
            }
            break;
        }
        case SolutionLine::FigureCaption: {
            QTextCharFormat caption;
            caption.setFontItalic(true);
            addBlock(blockWithMargins(0, 2), caption, line.plain);
            break;
        }
        case SolutionLine::Formula: {
            const QList<QTextCharFormat> set = formulas->lines(line.latex, lineWidth);
            if (set.isEmpty())
                addBlock(blockWithMargins(2, 2), plain, line.plain);
            // A little more room than a line of text: fractions reach further.
            for (const QTextCharFormat &part : set)
                addBlock(blockWithMargins(3, 3), part, QString(QChar::ObjectReplacementCharacter));
            break;
        }
        default:
            addBlock(blockWithMargins(2, 2), plain, line.plain);
        }
    }
    document->setTextWidth(width);
    document->size(); // laid out to the end
    // A figure that does not fit beside its formulas goes below them, in a
    // block of its own: wrapped within the line, it would make the formulas'
    // line as tall as itself.
    for (const QTextCursor &figure : std::as_const(figuresPlaced)) {
        if (figure.block().layout()->lineCount() > 1) {
            // Its position alone: the anchor moved on as the text grew.
            QTextCursor below(document);
            below.setPosition(figure.position());
            below.insertBlock();
        }
    }
    QList<int> stepBlocks;
    for (const QTextCursor &name : std::as_const(stepNames))
        stepBlocks << name.blockNumber();
    return stepBlocks;
}

QImage figureImage(const figure::Drawing &drawing, const QSizeF &size, qreal pixelRatio,
                   const figure::Colours &colours)
{
    QImage image((size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(colours.ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    figure::paint(painter, drawing, QRectF(QPointF(0, 0), size), colours);
    return image;
}

QByteArray figureSvg(const figure::Drawing &drawing, const figure::Colours &colours)
{
    return figure::svg(drawing, kFigureSize, colours);
}

} // namespace numerilo

#include "solutiondocument.moc"

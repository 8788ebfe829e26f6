/*
 * Builds the main window: the menu, a fixed-size client area with the section-title panel, two
 * nested tab controls of pages, and a status bar holding the progress bar and the exact line. The
 * construction order matters: createFrame makes the runner, the notebook and the keeper that
 * addPage binds pages to, and createPages fills m_pageOf and m_handlers, which createActions then
 * uses. Each finished run reaches runEnded through the runner's listener, which stores the page's
 * exact line, shows it if that page is in view, and adds the record to the notebook. The notebook
 * file is read only after the window's first paint, and closing flushes the keeper unless the
 * runner refuses.
 */
#include "window/mainunit.h"

#include "about/aboutunit.h"
#include "notebook/keeper.h"
#include "pages/registry.h"
#include "solution/solutionform.h"
#include "widgets/calculationrun.h"
#include "widgets/entryfilter.h"
#include "widgets/pagecontrols.h"
#include "widgets/palettecolours.h"
#include "widgets/messages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace numerilo {

namespace {

// Fixed pixel geometry of the client area and its controls: a 688 x 383 page control, less the
// style's margins, gives pages of 680 x 355, the size kPageControl2Geometry uses.
constexpr QSize kClientSize(688, 434);
constexpr QRect kPanel1Geometry(0, 0, 688, 33);
constexpr QRect kPageControl1Geometry(0, 33, 688, 383);
constexpr QRect kPageControl2Geometry(0, 0, 680, 355);
constexpr QRect kStatusBar1Geometry(0, 416, 688, 18);
// Only the bar's place in the client before FormCreate moves it into the status bar and resizes
// it.
constexpr QRect kProgressBar1LayoutGeometry(0, 418, 113, 15);
constexpr int kStatusPanelWidth = 100;
// Starts 4 pixels right of the 100-pixel status panel, so 104 + 580 = 684 of the bar's 688 pixels.
constexpr QRect kExactLabelGeometry(kStatusPanelWidth + 4, 0, 580, 18);

// Places a page control's pages as the layout tables expect: 4 pixels in from
// the sides and the bottom, 24 below the top (under the tabs), so that a page
// of a 688 x 383 control is 680 x 355, whatever the desktop style draws.
class PageControlStyle : public QProxyStyle
{
public:
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        // Only the contents rectangle is overridden, and only when a widget is given; for a 688 x
        // 383 control, adjusted(4, 24, -4, -4) yields 680 x 355 at (4, 24).
        if (element == SE_TabWidgetTabContents && widget)
            return widget->rect().adjusted(4, 24, -4, -4);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

// Designer names in the order of their numbers: Edit2 before Edit10.
bool comesFirstByName(const QObject *a, const QObject *b)
{
    const QString &first = a->objectName();
    const QString &second = b->objectName();
    // Shorter names sort first, and equal lengths compare as text: "Edit2" (5 characters) comes
    // before "Edit10" (6), and "Edit10" before "Edit11".
    return first.size() != second.size() ? first.size() < second.size() : first < second;
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Numerilo"));
    // CustomizeWindowHint with only these hints leaves out the maximize button, in keeping with
    // the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    paintInButtonFace(this);

    // The menu comes first, so the fixed-size constraint below counts the menu bar. Pages must
    // come before actions because createActions reads m_pageOf and m_handlers, which addPage
    // fills.
    createMenu();
    createFrame();
    createPages();
    createActions();
    // The client area has a fixed size; the window is that plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
    AboutForm = new TAboutForm(this);
}

void TForm1::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // A non-native bar stays inside the window, so its height is part of the window's fixed size.
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    File1 = MainMenu1->addMenu(QStringLiteral("Окно"));
    File1->setObjectName(QStringLiteral("File1"));
    N5 = File1->addAction(QStringLiteral("Решение"), this, &TForm1::N5Click);
    N5->setObjectName(QStringLiteral("N5"));
    N5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    N6 = File1->addAction(QStringLiteral("Хранить тетрадь между запусками"));
    N6->setObjectName(QStringLiteral("N6"));
    N6->setCheckable(true);
    // The default is checked when no setting is stored yet.
    N6->setChecked(settings().value(QStringLiteral("notebook/keep"), true).toBool());
    // This is connected after the initial setChecked, so reading the setting does not call N6Click
    // and start keeping before the window is shown.
    connect(N6, &QAction::toggled, this, &TForm1::N6Click);
    N3 = File1->addAction(QStringLiteral("Обновить"), this, &TForm1::N3Click);
    N3->setObjectName(QStringLiteral("N3"));
    N4 = File1->addAction(QStringLiteral("Выход"), this, &TForm1::N4Click);
    N4->setObjectName(QStringLiteral("N4"));

    N1 = MainMenu1->addMenu(QStringLiteral("Помощь"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = N1->addAction(QStringLiteral("О программе"), this, &TForm1::N2Click);
    N2->setObjectName(QStringLiteral("N2"));
}

void TForm1::createFrame()
{
    auto *client = new QWidget(this);
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    Panel1 = new QLabel(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanel1Geometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(kPageControl1Geometry);

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(kStatusBar1Geometry);

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(kProgressBar1LayoutGeometry);
    // The bar stays hidden until FormCreate has reparented and sized it.
    ProgressBar1->hide();

    // The label is a plain child, not added to the status bar's layout, so its geometry is set by
    // hand.
    ExactLabel = new QLabel(StatusBar1);
    ExactLabel->setObjectName(QStringLiteral("ExactLabel"));
    ExactLabel->setGeometry(kExactLabelGeometry);
    ExactLabel->setTextFormat(Qt::PlainText);
    // A screen reader says the line as the description of this name.
    ExactLabel->setAccessibleName(QStringLiteral("Точное значение"));

    // The runner is made before the pages, because addPage binds each page to it.
    m_runner = std::make_unique<CalculationRunner>(this, ProgressBar1);
    m_notebook = new Notebook(this);
    m_keeper = new NotebookKeeper(m_notebook, this);
    connect(m_keeper, &NotebookKeeper::refused, this,
            [](const QString &path, const QString &why, const QString &movedTo) {
                showMessage(MessageKind::Error, notebookRefused(path, why, movedTo));
            });
    connect(m_keeper, &NotebookKeeper::cannotWrite, this,
            [](const QString &path, const QString &error) {
                showMessage(MessageKind::Error, notebookNotWritten(path, error));
            });
    m_runner->addListener([this](const RunRecord &record) { runEnded(record); });
}

TForm1::~TForm1() = default;

void TForm1::addPage(const PageRow &row)
{
    // A row for the lower control needs PageControl2, which exists only once a row without a make
    // function has been added, so such a row must come earlier in the registry.
    QTabWidget *control = row.tabs == PageTabs::Top ? PageControl1 : PageControl2;
    const PageDeclaration &declaration = *row.declaration;
    // Made inside the window, so that its labels fit their captions in the
    // window's font.
    Page *page = row.make ? row.make(control) : nullptr;
    QWidget *sheet = page ? page : new QWidget(control);
    sheet->setObjectName(QString::fromLatin1(declaration.name));
    control->addTab(sheet, QString::fromUtf8(declaration.caption));
    m_sectionTitles.insert(sheet, QString::fromUtf8(declaration.title));
    // A row without a page gets a plain sheet holding a new PageControl2; with more than one such
    // row, PageControl2 points at the newest.
    if (!page) {
        PageControl2 = new QTabWidget(sheet);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        PageControl2->setGeometry(kPageControl2Geometry);
        return;
    }
    page->bind(m_runner.get());
    for (const Calculation *calculation : declaration.calculations)
        m_pageOf.insert(calculation, page);
    for (PageAction &action : page->actions())
        m_handlers.insert(QString::fromLatin1(action.id), std::move(action.handler));
    const PageWiring wiring = page->wiring();
    for (const InputBox &input : wiring.inputs)
        installEntryFilter(input.box, input.variant);
    m_refreshedBoxes += wiring.refreshed;
}

void TForm1::createPages()
{
    for (const PageRow &row : pageRegistry())
        addPage(row);
    // All pages' boxes are sorted together, so "Обновить" clears them in the order of their names'
    // numbers.
    std::ranges::sort(m_refreshedBoxes, comesFirstByName);

    // The pages in front at the start.
    PageControl1->setCurrentWidget(PageControl1->findChild<QWidget *>(QStringLiteral("TabSheet3")));
    PageControl2->setCurrentWidget(PageControl2->findChild<QWidget *>(QStringLiteral("TabSheet6")));

    // One style object serves both controls; parenting it to the window keeps it alive as long as
    // they are.
    auto *pageStyle = new PageControlStyle;
    pageStyle->setParent(this);
    for (QTabWidget *control : {PageControl1, PageControl2}) {
        control->setStyle(pageStyle);
        // The selections made above happen while the window is hidden and are skipped here;
        // showEvent brings the first page into view instead.
        connect(control, &QTabWidget::currentChanged, this, [this, control](int index) {
            // A page hidden behind another comes into view later, with its holder.
            if (control->isVisible() && index >= 0)
                pageCameIntoView(control->widget(index));
        });
    }
}

void TForm1::createActions()
{
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    for (const Calculation *calculation : catalogue::actions()) {
        // The action's name is used as its caption when no caption is declared.
        const char *caption = calculation->caption ? calculation->caption : calculation->action;
        auto *action = new QAction(QString::fromLatin1(caption), ActionList1);
        action->setObjectName(calculation->id());
        action->setProperty("category", QString::fromLatin1(calculation->category));
        // The button is looked up by its name inside the page that declared the calculation.
        bindButton(m_pageOf.value(calculation)->findChild<QAbstractButton *>(
                       QString::fromLatin1(calculation->button)),
                   action);
        // take() empties m_handlers as the actions are made, so each handler is connected only
        // once.
        connect(action, &QAction::triggered, this, m_handlers.take(calculation->id()));
    }
}

void TForm1::FormCreate()
{
    ProgressBar1->setParent(StatusBar1);
    ProgressBar1->setValue(0);
    ProgressBar1->move(0, 2);
    // With the bar at (0, 2) in an 18-pixel status bar, it becomes (100 - 0) x (18 - 2) = 100 x
    // 16, filling the panel left of ExactLabel.
    const int height = StatusBar1->height() - ProgressBar1->y();
    const int width = kStatusPanelWidth - ProgressBar1->x();
    ProgressBar1->resize(width, height);
    ProgressBar1->show();
}

void TForm1::setSectionTitle(const QString &title) { Panel1->setText(title); }

void TForm1::pageCameIntoView(QWidget *page)
{
    // A widget without an entry gives an empty title. The recursion sets the inner page's title
    // after the outer one's, so the innermost title stays.
    setSectionTitle(m_sectionTitles.value(page));
    if (auto *inner = page->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly))
        pageCameIntoView(inner->currentWidget());
    showExactLine();
    showPageInSolution();
}

QWidget *TForm1::pageInView() const
{
    QWidget *page = PageControl1->currentWidget();
    // The walk descends only through tab controls that are direct children of the current page.
    while (auto *inner = page->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly))
        page = inner->currentWidget();
    return page;
}

void TForm1::runEnded(const RunRecord &record)
{
    // What the numbers say, where they make no figure or contradict each
    // other, comes before their exact forms.
    const QString sentence = record.sentence();
    // The line is keyed by page, so each page keeps only the line of its last run.
    m_exactLines.insert(m_pageOf.value(record.calculation),
                        sentence.isEmpty() ? record.exactLine() : sentence);
    showExactLine();
    m_notebook->add(record);
}

void TForm1::showExactLine()
{
    const QString line = m_exactLines.value(pageInView());
    // An unchanged line is not set again, so its tooltip and accessible description are not reset.
    if (line == ExactLabel->text())
        return;
    ExactLabel->setText(line);
    // The bar may cut a long line; the tooltip holds it whole.
    ExactLabel->setToolTip(line);
    ExactLabel->setAccessibleDescription(line);
}

void TForm1::showPageInSolution()
{
    // The solution window exists only after the first N5Click.
    if (SolutionForm1)
        SolutionForm1->setPageInView(m_sectionTitles.value(pageInView()));
}

void TForm1::N2Click() { AboutForm->showModallyOver(this); }

void TForm1::N3Click()
{
    // Clears the boxes and every page's exact line; the notebook is left as it is.
    for (QLineEdit *box : m_refreshedBoxes)
        box->clear();
    m_exactLines.clear();
    showExactLine();
}

void TForm1::N4Click() { close(); }

void TForm1::N5Click()
{
    if (!SolutionForm1) {
        SolutionForm1 = new SolutionForm(m_notebook, this);
        connect(SolutionForm1, &SolutionForm::openRequested, this, &TForm1::openNotebook);
        // A new form gets the title of the page in view at once, since earlier calls found no
        // form.
        showPageInSolution();
    }
    // First opened beside the main window, where both fit on the screen.
    if (!SolutionForm1->testAttribute(Qt::WA_Moved)) {
        const QRect screenArea = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        // Example: with the frame's right edge at 700, the screen's right edge at 1919 and a width
        // of 500, x = min(701, 1419) = 701; with the edge at 1600, x = 1419. qMax keeps x from
        // going left of the screen. move() sets WA_Moved, so this placement runs only once.
        const int x = qMin(frame.right() + 1, screenArea.right() - SolutionForm1->width());
        SolutionForm1->move(qMax(screenArea.left(), x), frame.top());
    }
    SolutionForm1->show();
    SolutionForm1->raise();
    SolutionForm1->activateWindow();
}

void TForm1::N6Click(bool keep)
{
    settings().setValue(QStringLiteral("notebook/keep"), keep);
    // An opened file is kept whatever this says.
    if (!m_openedPath.isEmpty())
        return;
    if (keep)
        m_keeper->keepIn(keptNotebookPath());
    else
        m_keeper->stopKeeping();
}

void TForm1::openAtStart(const QString &path) { m_openAtStart = path; }

void TForm1::openNotebook(const QString &path)
{
    QString why;
    // On failure, `why` carries the reason shown in the message.
    const std::optional<NotebookFile> file = readNotebook(path, &why);
    if (!file) {
        showMessage(MessageKind::Error, notebookRefused(QFileInfo(path).absoluteFilePath(), why, {}));
        return;
    }
    // Pending entries are written to the current file before the keeper switches to the new one.
    m_keeper->flush();
    m_keeper->stopKeeping();
    m_notebook->replace(*file);
    // A non-empty path makes N6Click ignore the checkbox from now on.
    m_openedPath = QFileInfo(path).absoluteFilePath();
    m_keeper->keepIn(m_openedPath);
}

void TForm1::startKeeping()
{
    // exchange() empties m_openAtStart, so the command line's file is opened only once.
    if (!m_openAtStart.isEmpty())
        openNotebook(std::exchange(m_openAtStart, QString()));
    else if (m_openedPath.isEmpty() && N6->isChecked())
        m_keeper->keepIn(keptNotebookPath());
}

QSettings &TForm1::settings()
{
    // Created on first use (createMenu's read), as an INI file under the generic config location.
    if (!m_settings) {
        m_settings = std::make_unique<QSettings>(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + QStringLiteral("/Numerilo/Numerilo.conf"),
            QSettings::IniFormat);
    }
    return *m_settings;
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centring and the first page's title happen on the first show only.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - rect().center());
    pageCameIntoView(PageControl1->currentWidget());
    // The kept notebook is read once the first frame is on the screen.
    installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window's own first paint counts; removing the filter makes this happen once, and
    // the queued call lets the frame finish painting before the file is read.
    if (watched == this && event->type() == QEvent::Paint) {
        removeEventFilter(this);
        QMetaObject::invokeMethod(this, &TForm1::startKeeping, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // When mayClose answers false, the close is ignored and the window stays open.
    if (!m_runner->mayClose()) {
        event->ignore();
        return;
    }
    // What is pending is written before the window goes.
    m_keeper->flush();
    QMainWindow::closeEvent(event);
}

} // namespace numerilo

/*
 * Builds the main window: a menu, a fixed-size client area with a title panel, two nested tab
 * controls and a status bar carrying the progress bar. Pages and actions are made from the tables
 * below, then the page classes fill the pages. Every compute action goes through runCalculation(),
 * which counts nested runs; closeEvent() defers a close requested during a run until the outermost
 * run ends. The title panel is updated by the page-shown handlers, which pageCameIntoView() calls
 * for a page and, recursively, for the current page of any tab control inside it.
 */
#include "mainunit.h"

#include "calcerror.h"
#include "calculationrun.h"
#include "entryfilter.h"
#include "messages.h"
#include "powerpage.h"
#include "quadraticpage.h"
#include "romanpage.h"
#include "trigpage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

using namespace numerilo;

namespace {

constexpr QSize kClientSize(688, 434);
constexpr QRect kPanel1Geometry(0, 0, 688, 33);
constexpr QRect kPageControl1Geometry(0, 33, 688, 383);
constexpr QRect kPageControl2Geometry(0, 0, 680, 355);
constexpr QRect kStatusBar1Geometry(0, 416, 688, 18);
// Only the starting geometry: FormCreate() moves the bar into the status bar and resizes it.
constexpr QRect kProgressBar1LayoutGeometry(0, 418, 113, 15);
constexpr int kStatusPanelWidth = 100;
// N3Click clears the boxes named Edit1 through Edit34.
constexpr int kEditBoxCount = 34;

QFont windowFont()
{
    // "MS Sans Serif" 8 pt is asked for by name; where it is missing, the next
    // faces are sans-serif ones of like width that carry Cyrillic.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

// Places a page control's pages as the layout tables expect: 4 pixels in from
// the sides and the bottom, 24 below the top (under the tabs), so that a page
// of a 688 x 383 control is 680 x 355, whatever the desktop style draws.
class PageControlStyle : public QProxyStyle
{
public:
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        // The content rectangle is derived from the widget; without a widget the base style
        // answers.
        if (element == SE_TabWidgetTabContents && widget)
            return widget->rect().adjusted(4, 24, -4, -4);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

struct ActionEntry
{
    // Pointer to the TForm1 field that createActions() fills with the new action.
    QAction *TForm1::*member;
    const char *name;
    const char *category;
    const char *caption;
};

// Captions match the object names except for KonusSrezVAct and KonusSrezSAct, which are captioned
// "V" and "S".
const ActionEntry kActions[] = {
    {&TForm1::SpryamougAct, "SpryamougAct", "Triugolnik", "SpryamougAct"},
    {&TForm1::TeorPifagoraAct, "TeorPifagoraAct", "Triugolnik", "TeorPifagoraAct"},
    {&TForm1::SravnostAct, "SravnostAct", "Triugolnik", "SravnostAct"},
    {&TForm1::HravnostorAct, "HravnostorAct", "Triugolnik", "HravnostorAct"},
    {&TForm1::TrapeciaAct, "TrapeciaAct", "Trapecia", "TrapeciaAct"},
    {&TForm1::Triug1Act, "Triug1Act", "TriugIKrug", "Triug1Act"},
    {&TForm1::Triug3Act, "Triug3Act", "TriugIKrug", "Triug3Act"},
    {&TForm1::Triug2Act, "Triug2Act", "TriugIKrug", "Triug2Act"},
    {&TForm1::SinCosTgCtgAct, "SinCosTgCtgAct", "SCTCt", "SinCosTgCtgAct"},
    {&TForm1::ArabVRimAct, "ArabVRimAct", "Arab", "ArabVRimAct"},
    {&TForm1::StepenAct, "StepenAct", "Stepen", "StepenAct"},
    {&TForm1::PoluperimetrAct, "PoluperimetrAct", "TriugIKrug", "PoluperimetrAct"},
    {&TForm1::TriugVkruguAct, "TriugVkruguAct", "TriugIKrug", "TriugVkruguAct"},
    {&TForm1::TriugVokrugKrugaAct, "TriugVokrugKrugaAct", "TriugIKrug", "TriugVokrugKrugaAct"},
    {&TForm1::CrugSAct, "CrugSAct", "Crug", "CrugSAct"},
    {&TForm1::KoltsoSAct, "KoltsoSAct", "Crug", "KoltsoSAct"},
    {&TForm1::KonusVAct, "KonusVAct", "Konus", "KonusVAct"},
    {&TForm1::KonusPrymojVSAct, "KonusPrymojVSAct", "Konus", "KonusPrymojVSAct"},
    {&TForm1::KonusSrezVAct, "KonusSrezVAct", "Konus", "V"},
    {&TForm1::KonusSrezSAct, "KonusSrezSAct", "Konus", "S"},
    {&TForm1::UravnenAct, "UravnenAct", "Uravneniye", "UravnenAct"},
};

struct PageEntry
{
    QWidget *TForm1::*member;
    const char *name;
    const char *caption;
    // Called through m_shownHandlers when this page comes into view.
    void (TForm1::*shownHandler)();
};

// Tab order of each page control.
const PageEntry kTopPages[] = {
    {&TForm1::TabSheet1, "TabSheet1", "Квадратное уравнение", &TForm1::TabSheet1Show},
    {&TForm1::TabSheet2, "TabSheet2", "Возведение в степень", &TForm1::TabSheet2Show},
    {&TForm1::TabSheet3, "TabSheet3", "Планиметрия", &TForm1::TabSheet3Show},
    {&TForm1::TabSheet8, "TabSheet8", "Преобразование", &TForm1::TabSheet8Show},
};

const PageEntry kPlaneGeometryPages[] = {
    {&TForm1::TabSheet4, "TabSheet4", "Треугольник", &TForm1::TabSheet4Show},
    {&TForm1::TabSheet5, "TabSheet5", "Трапеция", &TForm1::TabSheet5Show},
    {&TForm1::TabSheet6, "TabSheet6", "Треугольник и круг", &TForm1::TabSheet6Show},
    {&TForm1::TabSheet9, "TabSheet9", "Круг и кольцо", &TForm1::TabSheet9Show},
    {&TForm1::TabSheet10, "TabSheet10", "Конус", &TForm1::TabSheet10Show},
    {&TForm1::TabSheet7, "TabSheet7", "Cos, Sin,...", &TForm1::TabSheet7Show},
};

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Numerilo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    // The frame is drawn in the button-face colour, whatever the style's window colour.
    QPalette framePalette = palette();
    // Button-face colour is copied into the Window role.
    framePalette.setColor(QPalette::Window, framePalette.color(QPalette::Button));
    setPalette(framePalette);

    // The order matters: createPages() needs PageControl1 from createFrame(), fillPages() runs
    // when every page and action field is already set, and FormCreate() reparents the progress bar
    // made by createFrame().
    createMenu();
    createFrame();
    createPages();
    createActions();
    fillPages();
    installEntryFilters(this);
    // The client area has a fixed size; the window is that plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

void TForm1::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the menu inside the window even on platforms with a global menu bar.
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    File1 = MainMenu1->addMenu(QStringLiteral("Окно"));
    File1->setObjectName(QStringLiteral("File1"));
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
    ProgressBar1->hide();
}

void TForm1::createPages()
{
    // Generic lambda, so one body serves both tables of different lengths.
    auto addPages = [this](QTabWidget *control, const auto &pages) {
        for (const PageEntry &entry : pages) {
            auto *page = new QWidget;
            page->setObjectName(QString::fromLatin1(entry.name));
            control->addTab(page, QString::fromUtf8(entry.caption));
            // Sets the TabSheet field, so TabSheet3 exists by the time PageControl2 is created
            // inside it.
            this->*entry.member = page;
            m_shownHandlers.insert(page, entry.shownHandler);
        }
    };
    addPages(PageControl1, kTopPages);

    PageControl2 = new QTabWidget(TabSheet3);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(kPageControl2Geometry);
    addPages(PageControl2, kPlaneGeometryPages);

    // Starts on "Планиметрия", with "Треугольник и круг" inside it.
    PageControl1->setCurrentWidget(TabSheet3);
    PageControl2->setCurrentWidget(TabSheet6);

    auto *pageStyle = new PageControlStyle;
    // The style object is parented to the window so it is deleted together with the window;
    // setStyle() does not take ownership.
    pageStyle->setParent(this);
    for (QTabWidget *control : {PageControl1, PageControl2}) {
        control->setStyle(pageStyle);
        // addTab() emits currentChanged for the first tab while the control is still hidden, so
        // the visibility test skips it; showEvent() covers the first view. An index of -1 means
        // there is no page.
        connect(control, &QTabWidget::currentChanged, this, [this, control](int index) {
            // A page hidden behind another comes into view later, with its holder.
            if (control->isVisible() && index >= 0)
                pageCameIntoView(control->widget(index));
        });
    }
}

void TForm1::createActions()
{
    // A plain QObject serving only as the parent and grouping of the actions.
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    for (const ActionEntry &entry : kActions) {
        auto *action = new QAction(QString::fromLatin1(entry.caption), ActionList1);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setProperty("category", QString::fromLatin1(entry.category));
        this->*entry.member = action;
    }
}

void TForm1::fillPages()
{
    quadraticEquationPage = new QuadraticEquationPage(*this);
    powerPage = new PowerPage(*this);
    trigonometryPage = new TrigonometryPage(*this);
    romanNumeralsPage = new RomanNumeralsPage(*this);
}

void TForm1::FormCreate()
{
    ProgressBar1->setParent(StatusBar1);
    ProgressBar1->setValue(0);
    ProgressBar1->move(0, 2);
    // With the 18-pixel status bar this gives 16 high and 100 wide.
    const int height = StatusBar1->height() - ProgressBar1->y();
    const int width = kStatusPanelWidth - ProgressBar1->x();
    ProgressBar1->resize(width, height);
    ProgressBar1->show();
}

void TForm1::runCalculation(const std::function<void()> &handler)
{
    // runBusyIndicator() processes events, so another action can start a nested run inside this
    // one; the counter tells the outermost run apart.
    ++m_runDepth;
    try {
        runBusyIndicator(ProgressBar1);
        handler();
    } catch (const CalcError &error) {
        // Only CalcError is caught and reported here.
        reportError(error.message());
    }
    --m_runDepth;
    // A close asked for during any run is carried out here, after the outermost run finishes.
    if (m_runDepth == 0 && m_closeRequested)
        close();
}

void TForm1::bindAction(QAction *action, std::function<void()> handler)
{
    connect(action, &QAction::triggered, this,
            [this, handler = std::move(handler)] { runCalculation(handler); });
}

void TForm1::bindButton(QAbstractButton *button, QAction *action)
{
    // A button with no text of its own takes the action's caption.
    if (button->text().isEmpty())
        button->setText(action->text());
    // The click triggers the action, so the button and the action share the single
    // runCalculation() binding made by bindAction().
    connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}

void TForm1::setSectionTitle(const QString &title) { Panel1->setText(title); }

void TForm1::TabSheet1Show() { setSectionTitle(QStringLiteral("Квадратное уравнение")); }
void TForm1::TabSheet2Show() { setSectionTitle(QStringLiteral("Возведение числа в степень")); }
void TForm1::TabSheet3Show() { setSectionTitle(QStringLiteral("Планиметрия/Треугольник")); }
void TForm1::TabSheet4Show() { setSectionTitle(QStringLiteral("Планиметрия/Треугольник")); }
void TForm1::TabSheet5Show() { setSectionTitle(QStringLiteral("Планиметрия/Трапеция")); }
void TForm1::TabSheet6Show() { setSectionTitle(QStringLiteral("Планиметрия/Треугольник и круг")); }
void TForm1::TabSheet7Show()
{
    setSectionTitle(QStringLiteral("Планиметрия/Вычисление cos, sin, tg, ctg"));
}
void TForm1::TabSheet8Show()
{
    setSectionTitle(QStringLiteral("Преобразование арабских цифр в римские"));
}
void TForm1::TabSheet9Show() { setSectionTitle(QStringLiteral("Планиметрия/Круг и кольцо")); }
void TForm1::TabSheet10Show() { setSectionTitle(QStringLiteral("Планиметрия/Конус")); }

void TForm1::pageCameIntoView(QWidget *page)
{
    // A page not in the map yields a null member pointer, and no handler is called.
    if (const auto handler = m_shownHandlers.value(page))
        (this->*handler)();
    // The recursion lets the inner page's title win. For example, TabSheet3 sets
    // "Планиметрия/Треугольник", then the current TabSheet6 replaces it with
    // "Планиметрия/Треугольник и круг".
    if (auto *inner = page->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly))
        pageCameIntoView(inner->currentWidget());
}

void TForm1::N2Click()
{
    showMessage(MessageKind::Plain,
                QGuiApplication::applicationDisplayName() + u' '
                    + QCoreApplication::applicationVersion());
}

void TForm1::N3Click()
{
    // findChild searches all descendants by object name, so it finds boxes on nested pages; names
    // that are absent are skipped.
    for (int i = 1; i <= kEditBoxCount; ++i) {
        if (auto *box = findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i)))
            box->clear();
    }
}

// Goes through closeEvent(), so the close is deferred while a calculation runs.
void TForm1::N4Click() { close(); }

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centring and the first title happen on the first show only; later shows leave the position
    // alone.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    const QRect screenArea = screen()->availableGeometry();
    // Centres the client rectangle, not including the frame, on the available screen area.
    move(screenArea.center() - rect().center());
    pageCameIntoView(PageControl1->currentWidget());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The close is ignored for now and runCalculation() repeats it once the run depth returns to
    // 0.
    if (m_runDepth > 0) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

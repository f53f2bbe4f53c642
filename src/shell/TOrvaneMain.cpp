#include "shell/TOrvaneMain.h"

#include "platform/PreferenceStore.h"
#include "platform/ProgramIcon.h"
#include "platform/UserInteraction.h"
#include "shell/ItemLooks.h"
#include "shell/OrvaneMainForm.h"
#include "shell/PerUserStart.h"
#include "shell/StartFile.h"
#include "shell/TabWiring.h"
#include "shell/WindowWiring.h"
#include "shell/UpDown.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace orvane {

TOrvaneMain::TOrvaneMain(const MainWindowServices &services, const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent),
      m_form(std::make_unique<OrvaneMainForm>()),
      m_ui(services.ui),
      m_preferences(services.preferences),
      m_pipeline(m_doc, services.clock, services.random),
      m_settings{services.ui, services.filePassword, services.clock, m_months},
      m_commands(m_doc, m_settings, services.preferences, *this),
      m_transfer(m_doc, m_pipeline, services.ui, services.clipboard),
      m_timer1(new QTimer(this))
{
    m_form->setupUi(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(60);
    connectControls(services);

    placeOffScreen();
    takeProgramIcon();

    const QString fromCommandLine = commandLineFile(arguments);
    m_doc.ProgramDir = services.programDir;
    m_form->menu.DefaultStart->setChecked(defaultStartOn(m_preferences));
    m_commands.LoadOrReset(chooseStartFile(fromCommandLine, m_doc.ProgramDir, m_preferences));

    UpgradePerUserState(m_preferences, m_ui);
    ApplyMonthForm(m_preferences, m_months);
    show();
    QCoreApplication::processEvents();
    m_timer1->start();

    m_doc.statusFileText = statusTextForFile(m_doc.CurrentFile);
    m_doc.DirtyFlag = false;
    showDocument();
}

TOrvaneMain::~TOrvaneMain() = default;

void TOrvaneMain::connectControls(const MainWindowServices &services)
{
    OrvaneMainForm &f = *m_form;
    const auto command = [this](QAction *action, QToolButton *button, auto run) {
        const auto handler = [this, run] {
            run();
            showDocument();
        };
        connect(action, &QAction::triggered, this, handler);
        if (button)
            connect(button, &QToolButton::clicked, this, handler);
    };
    command(f.menu.newfile, f.SpeedButton3, [this] { m_commands.Reset(); });
    command(f.menu.openfile, f.SpeedButton1, [this] { m_commands.Open(); });
    command(f.menu.resave, f.SpeedButton2, [this] { m_commands.SaveToCurrent(); });
    command(f.menu.saveas, f.SpeedButton4, [this] { m_commands.SaveAs(); });
    connect(f.menu.Orvane1, &QAction::triggered, this, &QWidget::close);
    connect(f.menu.DefaultStart, &QAction::triggered, this, &TOrvaneMain::toggleDefaultStart);
    connect(f.PageControl1, &QTabWidget::currentChanged, this, &TOrvaneMain::changeTab);
    connect(m_timer1, &QTimer::timeout, this, &TOrvaneMain::centreOnScreen);
    f.StatusBar1->installEventFilter(this);

    const EditingWiring w = editing();
    wireDateTab(w, f.date, services.clock, m_months);
    wireNameTab(w, f.name);
    wireRectTab(w, f.rect);
    wireOptionMenu(w, f.menu);
    wireOutputFormat(w, f);
    wireTransfer(w, f, m_transfer);
    m_transfer.minimise = [this] { showMinimized(); };
}

EditingWiring TOrvaneMain::editing()
{
    return {m_doc, m_ui, m_preferences, *this, this};
}

void TOrvaneMain::placeOffScreen()
{
    move(screen()->geometry().width() + 2, 0);
}

void TOrvaneMain::takeProgramIcon()
{
    m_form->Image4->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    const QIcon icon = programIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TOrvaneMain::centreOnScreen()
{
    m_timer1->stop();
    const QRect screenArea = screen()->geometry();
    const QSize outer = frameGeometry().size();
    move(screenArea.x() + (screenArea.width() - outer.width()) / 2,
         screenArea.y() + (screenArea.height() - outer.height()) / 2);
}

void TOrvaneMain::bringToFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TOrvaneMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    clearPreview();
    renderActiveStamp();
    raise();
    activateWindow();
}

void TOrvaneMain::closeEvent(QCloseEvent *event)
{
    if (m_commands.ExitQuery())
        event->accept();
    else
        event->ignore();
    showDocument();
}

bool TOrvaneMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->StatusBar1 && event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->position().x() > OrvaneMainForm::kStatusPanel0Width)
            toggleOutputFormat(editing());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TOrvaneMain::clearPreview()
{
    m_pipeline.ClearPreview();
    showPreview();
}

void TOrvaneMain::renderActiveStamp()
{
    try {
        applyRenderResult(m_pipeline.RenderActiveStamp());
    } catch (const RenderError &error) {
        m_ui.applicationError(error.message());
    }
    showPreview();
}

void TOrvaneMain::redraw(StampKind kind)
{
    try {
        switch (kind) {
        case StampKind::DateStamp:
            applyRenderResult(m_pipeline.RenderDateStamp());
            break;
        case StampKind::NameStamp:
            applyRenderResult(m_pipeline.RenderNameStamp());
            break;
        case StampKind::RectStamp:
            applyRenderResult(m_pipeline.RenderRectStamp());
            break;
        case StampKind::ClipStamp:
            applyRenderResult(m_pipeline.RenderActiveStamp());
            break;
        }
    } catch (const RenderError &error) {
        m_ui.applicationError(error.message());
    }
    refreshPreview();
}

void TOrvaneMain::redrawActive()
{
    renderActiveStamp();
    showDocument();
}

void TOrvaneMain::refreshPreview()
{
    showPreview();
    showDocument();
}

void TOrvaneMain::refreshControls()
{
    showDocument();
}

void TOrvaneMain::refreshStatus()
{
    m_form->StatusPanel0->setText(m_doc.statusFileText);
}

void TOrvaneMain::applyRenderResult(const RenderResult &result)
{
    OrvaneMainForm &f = *m_form;
    f.Button40->setEnabled(result.backgroundButtonsEnabled);
    f.Button41->setEnabled(result.backgroundButtonsEnabled);
    if (m_doc.activeKind == StampKind::DateStamp)
        f.date.layOutLowerBand(result.dateLowerMultiLine);
    if (result.rectControls)
        f.rect.enableShapeControls(*result.rectControls);
}

void TOrvaneMain::showPreview()
{
    const PreviewImage &preview = m_pipeline.previewImage();
    m_form->Image1->setGeometry(preview.place);
    m_form->Image1->setPixmap(QPixmap::fromImage(preview.bitmap));
}

void TOrvaneMain::showDocument()
{
    OrvaneMainForm &f = *m_form;
    {
        const QSignalBlocker quiet(f.PageControl1);
        f.PageControl1->setCurrentIndex(static_cast<int>(m_doc.activeKind));
    }
    f.date.showDocument(m_doc);
    f.name.showDocument(m_doc);
    f.rect.showDocument(m_doc);
    f.menu.showDocument(m_doc);
    showItemLooks(f, m_doc);
    const ClipModeIndications shown = indicationsFor(m_doc.General.clipMode);
    f.Panel3->setText(shown.panel3);
    f.StatusPanel1->setText(shown.statusPanel1);
    for (QPushButton *background : {f.date.Button4, f.name.Button11, f.rect.Button23}) {
        if (shown.backgroundButtonsForbidden)
            background->setCursor(Qt::ForbiddenCursor);
        else
            background->unsetCursor();
    }
    f.Edit11->setText(m_doc.OutputSizeBox.text);
    f.StatusPanel0->setText(m_doc.statusFileText);
}

void TOrvaneMain::changeTab(int index)
{
    m_doc.activeKind = static_cast<StampKind>(index);
    renderActiveStamp();
    showDocument();
}

void TOrvaneMain::toggleDefaultStart(bool on)
{
    m_preferences.write(QStringLiteral("DefaultStart"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace orvane

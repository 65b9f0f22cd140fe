/*
 * Edits the school's messages: a list picks one, the fields below show its text, options and
 * display period, and a table beside them its recipients. showMessageDetails copies a message into
 * the form; storeAndSaveMessage copies the form back, checks it and saves it before the user moves
 * to another message, filters by class, adds a message or leaves the page. m_currentMessage is the
 * number of the message the form holds and has to stay on the old one until that copy is done.
 * m_updating silences the selection and name handlers while code changes the widgets.
 */
#include "admin/messagepage.h"
#include "widgets/dateedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminregistry.h"
#include "core/clock.h"
#include "courses/coursetimeslot.h"
#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/listwidget.h"
#include "widgets/tablewidget.h"
#include "widgets/textedit.h"
#include "widgets/treewidget.h"

namespace {

class TAdminMessagePageFactory : public TAdminPageFactory
{
public:
    TAdminMessagePageFactory()
        : TAdminPageFactory(ADMIN_SCHOOL_MESSAGES, QStringLiteral("message"), QT_TRANSLATE_NOOP("TAdminPage", "Messages"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminMessagePage(pageId(), session, parent);
    }
};

QLabel *heading(const QString &text, const char *name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setProperty("style", QStringLiteral("pageSubHeading"));
    return l;
}

QToolButton *toolButton(const char *name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    return b;
}

// The editors work in local time and the database fields in UTC. At two hours ahead of UTC, 10
// March 00:00 is stored as 9 March 22:00, so the date alone can change.
QDateTime localToUtc(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::LocalTime).toUTC();
}

} // namespace

// Building the factory is all the registration there is. The static is created on the first call
// and lives until the program ends; further calls add nothing.
void registerMessagePage()
{
    static TAdminMessagePageFactory factory;
    Q_UNUSED(factory)
}

TAdminMessagePage::TAdminMessagePage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    setObjectName(QStringLiteral("AdminMessagePage"));
    // Comes first because the menu, length limits and connections below use widgets and actions
    // created there.
    buildForm();
    m_recipientsMenu = new QMenu(this);
    m_recipientsMenu->addAction(m_actionSelectAll);
    m_recipientsMenu->addAction(m_actionSelectNone);
    m_btnUsersMenu->setMenu(m_recipientsMenu);
    m_btnUsersMenu->setPopupMode(QToolButton::InstantPopup);
    // Keeps the limit at one character or more, whatever length is reported.
    m_name->setMaxLength(qMax(1, messageNameMaxChars(session->database())));
    m_title->setMaxLength(qMax(1, messageTitleMaxChars(session->database())));

    // When classes or users cannot be read, the constructor stops here with the form built but no
    // signals connected and no messages loaded, so the page shows an empty list.
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->lastError());
        return;
    }
    if (!session->reloadUsers(false, 0)) {
        showError(tr("We couldn't read user details."), session->lastError());
        return;
    }
    TValueNameList classes;
    // Class 0 stands for no filter; showRecipients tests for a number above 0 before it compares
    // classes.
    classes << TValueName(0, tr("All users"));
    classes << session->classes()->nameList(true);
    m_classes->setList(classes, 0, 0, false);
    // Launched from a learning platform, the names are the platform's, without the login suffix.
    const bool lti = programSettings()->ltiLaunched;
    const TNumberNameList users = session->userNameList(programSettings()->FORMS_ONLY_LOGIN_NAME && !lti, lti, 0, 0);
    m_users->setRowCount(users.size());
    // The rows are built once for all users and afterwards only hidden or shown. The user number
    // is kept as the cell's value, by which the recipient methods find the user again; column 1
    // waits for the viewed text.
    for (int row = 0; row < users.size(); ++row) {
        m_users->setCell(row, 0, users.at(row).second, users.at(row).first, true, false);
        m_users->setCell(row, 1, QString(), users.at(row).first, false, false);
    }
    addButtonImages(this);

    // Connected after the lists are filled, so filling them does not run the handlers.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TAdminMessagePage::on_messages_itemSelectionChanged);
    connect(m_classes, &QListWidget::itemSelectionChanged, this, &TAdminMessagePage::on_classes_itemSelectionChanged);
    connect(m_name, &QLineEdit::textChanged, this, &TAdminMessagePage::on_messageName_textChanged);
    connect(m_timeRange, &QCheckBox::stateChanged, this, &TAdminMessagePage::on_timeRange_stateChanged);
    connect(m_btnNew, &QToolButton::clicked, this, &TAdminMessagePage::on_btnNewMessage_clicked);
    connect(m_btnDelete, &QToolButton::clicked, this, &TAdminMessagePage::on_btnDeleteMessage_clicked);
    connect(m_actionSelectAll, &QAction::triggered, this, &TAdminMessagePage::on_actionSelectAll_triggered);
    connect(m_actionSelectNone, &QAction::triggered, this, &TAdminMessagePage::on_actionSelectNone_triggered);

    m_updating = false;
    loadMessages(0);
}

TAdminMessagePage::~TAdminMessagePage() = default;

void TAdminMessagePage::buildForm()
{
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(20);
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("widgetLeft"));
    auto *right = new QWidget(this);
    right->setObjectName(QStringLiteral("widgetRight"));
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 2);

    auto *lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    auto *headRow = new QHBoxLayout;
    m_labelHeading = heading(QString(), "labelHeading", left);
    m_btnNew = toolButton("btnNewMessage", left);
    m_btnDelete = toolButton("btnDeleteMessage", left);
    headRow->addWidget(m_labelHeading, 1);
    headRow->addWidget(m_btnNew);
    headRow->addWidget(m_btnDelete);
    lv->addLayout(headRow);
    m_list = new TListWidget(left);
    m_list->setObjectName(QStringLiteral("messages"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumHeight(120);
    lv->addWidget(m_list, 1);
    m_labelDetails = heading(QString(), "labelDetails", left);
    lv->addWidget(m_labelDetails);
    m_details = new QGroupBox(left);
    m_details->setObjectName(QStringLiteral("groupMessageDetails"));
    lv->addWidget(m_details, 2);

    auto *dg = new QGridLayout(m_details);
    dg->setObjectName(QStringLiteral("gridLayout_2"));
    m_labelName = new QLabel(m_details);
    m_name = new QLineEdit(m_details);
    m_name->setObjectName(QStringLiteral("messageName"));
    dg->addWidget(m_labelName, 0, 0);
    dg->addWidget(m_name, 0, 1, 1, 5);
    m_labelTitle = new QLabel(m_details);
    m_title = new QLineEdit(m_details);
    m_title->setObjectName(QStringLiteral("messageTitle"));
    dg->addWidget(m_labelTitle, 1, 0);
    dg->addWidget(m_title, 1, 1, 1, 5);
    m_labelText = new QLabel(m_details);
    m_text = new TTextEdit(m_details);
    m_text->setObjectName(QStringLiteral("messageText"));
    // Tab moves on to the next field instead of putting a tab character in the message.
    m_text->setTabChangesFocus(true);
    // Pasted formatting is dropped, in line with the plain text that is stored.
    m_text->setAcceptRichText(false);
    dg->addWidget(m_labelText, 2, 0, Qt::AlignTop);
    dg->addWidget(m_text, 2, 1, 1, 5);
    m_labelOptions = new QLabel(m_details);
    m_showSelvane = new QCheckBox(m_details);
    m_showSelvane->setObjectName(QStringLiteral("showSelvane"));
    m_showVellomir = new QCheckBox(m_details);
    m_showVellomir->setObjectName(QStringLiteral("showVellomir"));
    m_showPopup = new QCheckBox(m_details);
    m_showPopup->setObjectName(QStringLiteral("showPopup"));
    dg->addWidget(m_labelOptions, 3, 0);
    dg->addWidget(m_showSelvane, 3, 1, 1, 2);
    dg->addWidget(m_showVellomir, 3, 3, 1, 3);
    dg->addWidget(m_showPopup, 4, 1, 1, 5);
    m_timeRange = new QCheckBox(m_details);
    m_timeRange->setObjectName(QStringLiteral("timeRange"));
    m_dateFrom = new TDateEdit(m_details);
    m_dateFrom->setObjectName(QStringLiteral("dateFrom"));
    m_timeFrom = new QTimeEdit(m_details);
    m_timeFrom->setObjectName(QStringLiteral("timeFrom"));
    m_labelAnd = new QLabel(m_details);
    m_labelAnd->setObjectName(QStringLiteral("labelAnd"));
    m_dateTo = new TDateEdit(m_details);
    m_dateTo->setObjectName(QStringLiteral("dateTo"));
    m_timeTo = new QTimeEdit(m_details);
    m_timeTo->setObjectName(QStringLiteral("timeTo"));
    for (QDateEdit *d : {m_dateFrom, m_dateTo}) {
        d->setCalendarPopup(true);
        d->setMinimumDate(QDate(2015, 1, 1));
        d->setDisplayFormat(shortDateFormat());
    }
    for (QTimeEdit *t : {m_timeFrom, m_timeTo})
        t->setDisplayFormat(shortTimeFormat());
    dg->addWidget(m_timeRange, 5, 1);
    dg->addWidget(m_dateFrom, 5, 2);
    dg->addWidget(m_timeFrom, 5, 3);
    dg->addWidget(m_labelAnd, 5, 4);
    dg->addWidget(m_dateTo, 6, 2);
    dg->addWidget(m_timeTo, 6, 3);
    m_labelCreated = new QLabel(m_details);
    m_created = new QLabel(m_details);
    m_created->setObjectName(QStringLiteral("createdDate"));
    dg->addWidget(m_labelCreated, 7, 0);
    dg->addWidget(m_created, 7, 1, 1, 5);
    dg->setColumnStretch(5, 1);

    auto *rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    m_labelClasses = heading(QString(), "labelClasses", right);
    rv->addWidget(m_labelClasses);
    m_classes = new TListWidget(right);
    m_classes->setObjectName(QStringLiteral("classes"));
    m_classes->setSelectionMode(QAbstractItemView::SingleSelection);
    rv->addWidget(m_classes, 1);
    auto *usersRow = new QHBoxLayout;
    m_labelUsers = heading(QString(), "labelUsers", right);
    m_btnUsersMenu = toolButton("btnMiscSyllabus", right);
    usersRow->addWidget(m_labelUsers, 1);
    usersRow->addWidget(m_btnUsersMenu);
    rv->addLayout(usersRow);
    m_users = new TTableWidget(right);
    m_users->setObjectName(QStringLiteral("users"));
    m_users->setColumnCount(2);
    m_users->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_users->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_users->verticalHeader()->hide();
    m_users->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_users->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    // The qualified call goes straight to Qt's method, past any of the same name in TTableWidget.
    m_users->QTableWidget::setColumnWidth(1, 100);
    rv->addWidget(m_users, 3);
    m_actionSelectAll = new QAction(this);
    m_actionSelectAll->setObjectName(QStringLiteral("actionSelectAll"));
    m_actionSelectNone = new QAction(this);
    m_actionSelectNone->setObjectName(QStringLiteral("actionSelectNone"));
    // Has to come last, because it sets texts on the widgets and actions created above.
    retranslate();
}

QString TAdminMessagePage::helpPath() const
{
    return QStringLiteral("/main/messages.html");
}

void TAdminMessagePage::retranslate()
{
    m_labelHeading->setText(tr("Messages"));
    m_btnNew->setToolTip(tr("New message"));
    m_btnDelete->setToolTip(tr("Delete message"));
    m_labelDetails->setText(tr("Message Details"));
    m_labelName->setText(tr("Name:"));
    m_name->setPlaceholderText(tr("The name of your message, which is not seen by your students"));
    m_labelTitle->setText(tr("Title:"));
    m_title->setPlaceholderText(tr("The title of the message, visible to your students"));
    m_labelText->setText(tr("Text:"));
    m_text->setPlaceholderText(tr("Enter your message text, your students will see this"));
    m_labelOptions->setText(tr("Options:"));
    m_showSelvane->setText(tr("Show in Selvane"));
    m_showVellomir->setText(tr("Show in Vellomir"));
    m_showPopup->setText(tr("Show message in a popup (first time only)"));
    m_timeRange->setText(tr("Display only between"));
    m_labelAnd->setText(tr("and"));
    m_labelCreated->setText(tr("Created:"));
    m_labelClasses->setText(tr("Classes"));
    m_labelUsers->setText(tr("Users"));
    m_actionSelectAll->setText(tr("Select all"));
    m_actionSelectNone->setText(tr("Select none"));
    m_users->setHorizontalHeaderLabels({tr("User"), tr("Viewed")});
    // the class names in the new language (the Default Class is supplied), in place
    m_classes->setValueText(0, tr("All users"));
    // The first call comes from buildForm, before the constructor has read the classes, hence the
    // checks. Later calls change the texts by value, so the chosen class stays selected.
    if (session() && session()->classes())
        for (const TValueName &c : session()->classes()->nameList(true))
            m_classes->setValueText(c.value, c.name);
}

bool TAdminMessagePage::canLeave()
{
    // The page can be left only when the form is valid and saved; otherwise the user has been told
    // why and stays here.
    return storeAndSaveMessage();
}

void TAdminMessagePage::loadMessages(int messageNum)
{
    // Without a number the message now selected in the list is kept, which is 0 on the first load,
    // when the list is still empty.
    const int number = messageNum > 0 ? messageNum : m_list->currentValue(0);
    // Pending changes go to the database before the list is read from it again. If they cannot be
    // saved, the reload is given up and the edits stay in memory.
    if (!saveMessages())
        return;
    if (number > 0)
        m_currentMessage = number;
    TTaskResult result;
    if (m_messages.load(result, session()->database()))
        refreshMessageList(number);
    else
        showError(tr("Loading school messages."), result);
}

void TAdminMessagePage::refreshMessageList(int messageNum)
{
    // Refilling the list can change its selection. The flag keeps the handler from storing the
    // form in the middle of that.
    m_updating = true;
    TValueNameList list;
    for (const auto &pair : m_messages.nameList())
        list << TValueName(pair.first, pair.second);
    const int number = messageNum > 0 ? messageNum : m_currentMessage;
    const int row = m_list->setList(list, number, 0, false);
    m_updating = false;
    // Any selection change made while the list was refilled has been ignored, and a row that is
    // already current will send no further signal. The details are therefore shown directly.
    if (row == m_list->currentRow()) {
        showMessageDetails();
    } else {
        m_list->setCurrentRowVisible(row);
        // With no row to select, for instance in an empty list, the form is cleared and disabled.
        if (m_list->currentRow() < 0)
            showMessageDetails();
    }
}

void TAdminMessagePage::on_messages_itemSelectionChanged()
{
    if (m_updating)
        return;
    // m_currentMessage still names the message that was left, because only showMessageDetails
    // moves it on. The form is therefore stored in the old message before the new one is shown.
    if (m_list->currentRow() < 0 || storeAndSaveMessage()) {
        showMessageDetails();
        return;
    }
    // The selection is put back a moment later and not inside the list's own signal. Until
    // reselectMessage has run, the flag stays set so that neither the refused selection nor its
    // reversal starts another save.
    m_updating = true;
    QTimer::singleShot(10, this, &TAdminMessagePage::reselectMessage);
}

void TAdminMessagePage::reselectMessage()
{
    m_list->clearSelection();
    m_list->setCurrentValue(m_currentMessage);
    // Cleared only after the old row is selected again, so that change does not reach the
    // selection handler.
    m_updating = false;
    clearHoverState(m_list);
}

void TAdminMessagePage::setPeriodEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(m_dateFrom), static_cast<QWidget *>(m_timeFrom),
                       static_cast<QWidget *>(m_dateTo), static_cast<QWidget *>(m_timeTo),
                       static_cast<QWidget *>(m_labelAnd)})
        w->setEnabled(on);
}

void TAdminMessagePage::showMessageDetails()
{
    // From here on the form belongs to the selected message; 0 means none, and the methods that
    // store, delete or filter then do nothing to any message.
    m_currentMessage = m_list->currentRow() < 0 ? 0 : m_list->currentValue(0);
    m_updating = true;
    const TSchoolMessage *found = m_messages.findNum(m_currentMessage);
    // With no message found, the same code fills the fields from an empty one, which clears what
    // the last message left behind.
    const TSchoolMessage blank;
    const TSchoolMessage *m = found ? found : &blank;
    const bool enabled = found != nullptr;
    m_details->setEnabled(enabled);
    m_classes->setEnabled(enabled);
    m_users->setEnabled(enabled);
    m_actionSelectAll->setEnabled(enabled);
    m_actionSelectNone->setEnabled(enabled);
    m_name->setText(m->MESSAGE_NAME);
    m_title->setText(m->MESSAGE_TITLE);
    m_text->setPlainText(m->MESSAGE_TEXT);
    m_timeRange->setChecked(m->DELIVER_TYPE == TSchoolMessage::dtWindow);
    // Called directly as well, since the check box signals only a change: going from one message
    // without a period to another would not run its handler.
    setPeriodEnabled(m_timeRange->isChecked());
    // A message without a stored period shows the present time in its fields. That is only a
    // suggestion, and storeAndSaveMessage does not take it for an edit.
    const QDateTime start = m->DELIVER_START_UTC.isValid() ? m->DELIVER_START_UTC.toLocalTime() : programNowLocal();
    const QDateTime finish = m->DELIVER_FINISH_UTC.isValid() ? m->DELIVER_FINISH_UTC.toLocalTime() : programNowLocal();
    m_dateFrom->setDate(start.date());
    m_timeFrom->setTime(start.time());
    m_dateTo->setDate(finish.date());
    m_timeTo->setTime(finish.time());
    // Read back from the editors and not copied from start, since they may alter what they are
    // given, for example a date before their minimum of 1 January 2015. A field that nobody
    // touched then compares equal when the form is stored.
    m_shownStart = QDateTime(m_dateFrom->date(), m_timeFrom->time());
    m_shownFinish = QDateTime(m_dateTo->date(), m_timeTo->time());
    m_showPopup->setChecked(m->SHOW_POPUP);
    m_created->setText(found ? m->createdText() : QString());
    // Application numbers 1 and 2 stand for these two boxes, here and in storeAndSaveMessage.
    m_showSelvane->setChecked(enabled && m->apps.contains(1));
    m_showVellomir->setChecked(enabled && m->apps.contains(2));
    showRecipients(found);
    m_btnDelete->setEnabled(!m_messages.isEmpty());
    m_updating = false;
}

void TAdminMessagePage::showRecipients(const TSchoolMessage *message)
{
    const int classNum = m_classes->currentRow() < 0 ? 0 : m_classes->currentValue(0);
    for (int row = 0; row < m_users->rowCount(); ++row) {
        const int userNum = m_users->valueAt(row, 0);
        const TUser *user = session()->users().findNum(userNum);
        // A user belongs to a class either as the main class or through the list of further ones.
        // With class 5 chosen, someone whose main class is 3 is still shown if that list holds 5.
        const bool hidden = !user || (classNum > 0 && user->CLASS_NUM != classNum && !user->classes.contains(classNum));
        // Hidden rows keep whatever tick they had before. It may belong to another message, so
        // code that reads ticks must skip hidden rows.
        m_users->setRowHidden(row, hidden);
        if (hidden)
            continue;
        const TUserMessage *r = message ? message->recipients.find(message->MESSAGE_NUM, userNum) : nullptr;
        // A recipient that is marked deleted but not yet saved counts as not ticked.
        m_users->setCellChecked(row, 0, r != nullptr && !r->deleted);
        const bool viewed = r && r->viewed();
        for (int c = 0; c < 2; ++c)
            m_users->setCellFlag(row, c, Qt::ItemIsEnabled, !viewed);
        m_users->item(row, 1)->setText(viewed ? r->viewedText() : QString());
    }
}

// Returns true when the caller may go on, which includes having nothing to store: no current
// message, or widgets that are just being filled. False means a warning or error has been shown
// and the form should stay where it is.
bool TAdminMessagePage::storeAndSaveMessage()
{
    if (m_currentMessage < 1 || m_updating)
        return true;
    TSchoolMessage *m = m_messages.findNum(m_currentMessage);
    if (!m)
        return true;
    // Marks the message as modified only when a value really differs, so moving through the list
    // without editing writes nothing.
    auto store = [m](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            m->modified = true;
        }
    };
    store(m->MESSAGE_NAME, m_name->text());
    store(m->MESSAGE_TITLE, m_title->text());
    store(m->MESSAGE_TEXT, m_text->toPlainText());
    store(m->DELIVER_TYPE, m_timeRange->isChecked() ? int(TSchoolMessage::dtWindow) : int(TSchoolMessage::dtAlways));
    // a period left as shown keeps what is stored (none, or its seconds), unless it is to be used
    const bool period = m_timeRange->isChecked();
    // For a message that is always displayed and has no stored start, the field shows the present
    // time; untouched, it stays unset. Ticking the box with the field untouched stores the time
    // shown, because a window needs a start. The finish below follows the same rule.
    if (QDateTime(m_dateFrom->date(), m_timeFrom->time()) != m_shownStart
        || (period && !m->DELIVER_START_UTC.isValid()))
        store(m->DELIVER_START_UTC, localToUtc(m_dateFrom->date(), m_timeFrom->time()));
    if (QDateTime(m_dateTo->date(), m_timeTo->time()) != m_shownFinish
        || (period && !m->DELIVER_FINISH_UTC.isValid()))
        store(m->DELIVER_FINISH_UTC, localToUtc(m_dateTo->date(), m_timeTo->time()));
    store(m->SHOW_POPUP, m_showPopup->isChecked());
    // The application list has its own change flag and is rebuilt only when a box differs from it,
    // 1 before 2.
    if (m_showSelvane->isChecked() != m->apps.contains(1) || m_showVellomir->isChecked() != m->apps.contains(2)) {
        m->appsChanged = true;
        m->apps.clear();
        if (m_showSelvane->isChecked())
            m->apps << 1;
        if (m_showVellomir->isChecked())
            m->apps << 2;
    }
    // Must run while the rows are still filtered as the user saw them, since only visible rows are
    // read.
    syncRecipients(m);

    // The checks read the message itself, so the form values have to be in it by now.
    QString problem = m->validationError();
    if (problem.isEmpty()) {
        for (const TSchoolMessage *other : m_messages) {
            // Ignores case, so "Exam" clashes with "exam". The message itself and those waiting to
            // be deleted are left out.
            if (other != m && !other->deleted && other->MESSAGE_NAME.compare(m->MESSAGE_NAME, Qt::CaseInsensitive) == 0) {
                problem = tr("You cannot have two messages with the same Name");
                break;
            }
        }
    }
    if (!problem.isEmpty()) {
        showWarning(problem);
        m_text->setFocus();
        return false;
    }
    return saveMessages();
}

void TAdminMessagePage::syncRecipients(TSchoolMessage *message)
{
    if (!message || message->MESSAGE_NUM < 1)
        return;
    // Rows hidden by the class filter keep their recipients: with class A on screen, the ticks for
    // class B stay as they are. Disabled rows belong to users who have viewed the message.
    for (int row = 0; row < m_users->rowCount(); ++row) {
        if (m_users->isRowHidden(row) || !(m_users->item(row, 0)->flags() & Qt::ItemIsEnabled))
            continue;
        const int userNum = m_users->valueAt(row, 0);
        const bool checked = m_users->cellCheckState(row, 0) == Qt::Checked;
        if (TUserMessage *r = message->recipients.find(message->MESSAGE_NUM, userNum)) {
            // An existing recipient is only marked, not removed, so ticking the user again before
            // the save brings back the same record.
            r->deleted = !checked;
        } else if (checked) {
            // No record is made for a user who is not ticked and never was a recipient.
            auto *added = new TUserMessage;
            added->isNew = true;
            added->USER_NUM = userNum;
            added->MESSAGE_NUM = message->MESSAGE_NUM;
            message->recipients.add(added);
        }
    }
}

bool TAdminMessagePage::saveMessages()
{
    // Nothing is written and no signal is sent when no message has changed.
    if (!m_messages.isModified())
        return true;
    TTaskResult result;
    {
        // a save that does not commit leaves every change pending
        TSaveSnapshot kept;
        // The snapshot has to be taken before save runs, and both failure paths restore it before
        // the error is shown.
        kept.keep(m_messages);
        TDbTransaction transaction(session()->database());
        TSqlQuery query(session()->database());
        if (!m_messages.save(result, query)) {
            kept.restore();
            showError(tr("We couldn't save message details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            kept.restore();
            showError(tr("We couldn't commit message details."), result);
            return false;
        }
    }
    // Sent only after a successful commit, and outside the block, so the transaction and query
    // objects are gone when the receivers run.
    emit session()->messagesChanged();
    return true;
}

void TAdminMessagePage::on_btnNewMessage_clicked()
{
    // The form is about to show the new message, so the current one has to be stored first; if
    // that is refused, no message is created.
    if (!storeAndSaveMessage())
        return;
    TTaskResult result;
    const int number = newSchoolMessageNum(result, session()->database());
    if (number <= 0) {
        showError(tr("Unable to get new message number."), result);
        return;
    }
    auto *m = new TSchoolMessage;
    m->isNew = true;
    // The message has its number from the start because the list, m_currentMessage and every
    // recipient record refer to it, long before it is first saved.
    m->MESSAGE_NUM = number;
    const QDateTime now = programNowUtc();
    m->MESSAGE_CREATED_UTC = now;
    // The day is taken in local time, so the suggested period follows the user's calendar. Created
    // on 10 March, it runs from 10 March 00:00 to 17 March 00:00.
    const QDate today = now.toLocalTime().date();
    m->DELIVER_START_UTC = localToUtc(today, QTime(0, 0));
    m->DELIVER_FINISH_UTC = localToUtc(today.addDays(7), QTime(0, 0));
    m->apps.clear();
    m->appsChanged = true;
    // The list takes the message in first place. It exists only in memory here and is written when
    // the form is next stored.
    m_messages.insert(0, m);
    m_currentMessage = number;
    refreshMessageList(number);
    m_name->selectAll();
    m_name->setFocus();
}

void TAdminMessagePage::on_btnDeleteMessage_clicked()
{
    // The form is not stored before a delete, so a message that would fail its checks can still be
    // removed.
    TSchoolMessage *m = m_currentMessage > 0 ? m_messages.findNum(m_currentMessage) : nullptr;
    if (!m)
        return;
    if (!askYesNo(tr("Are you sure you wish to delete message \"%1\"?").arg(m->MESSAGE_NAME)))
        return;
    // Taken while the message is still in the list, since its neighbour cannot be found once the
    // row has gone.
    const int next = m_list->neighbourValue(m_currentMessage, 0);
    m->deleted = true;
    // A delete that cannot be saved leaves the message as it was.
    if (!saveMessages()) {
        m->deleted = false;
        return;
    }
    m_currentMessage = next;
    // Reads the messages again and selects the neighbour. The old pointer is not used after the
    // save.
    loadMessages(next);
}

void TAdminMessagePage::on_classes_itemSelectionChanged()
{
    if (m_updating || m_currentMessage < 1)
        return;
    // The ticks are stored under the old filter first, because showRecipients then hides, shows
    // and resets the rows. If the save fails, the rows on screen are left as they are.
    if (storeAndSaveMessage())
        showRecipients(m_messages.findNum(m_currentMessage));
}

void TAdminMessagePage::on_actionSelectAll_triggered()
{
    if (!m_users->isEnabled())
        return;
    // Acts only on rows the user can see and change, so with a class chosen it selects that class
    // alone. The ticks reach the message when the form is next stored.
    for (int row = 0; row < m_users->rowCount(); ++row)
        if (!m_users->isRowHidden(row) && (m_users->item(row, 0)->flags() & Qt::ItemIsEnabled))
            m_users->setCellChecked(row, 0, true);
}

void TAdminMessagePage::on_actionSelectNone_triggered()
{
    if (!m_users->isEnabled())
        return;
    for (int row = 0; row < m_users->rowCount(); ++row)
        if (!m_users->isRowHidden(row) && (m_users->item(row, 0)->flags() & Qt::ItemIsEnabled))
            m_users->setCellChecked(row, 0, false);
}

void TAdminMessagePage::on_messageName_textChanged()
{
    if (m_updating || m_currentMessage < 1)
        return;
    // The list entry follows the name as it is typed, before anything is saved. The guard above
    // keeps this from happening while the form is being filled.
    m_list->setValueText(m_currentMessage, m_name->text());
}

void TAdminMessagePage::on_timeRange_stateChanged(int state)
{
    setPeriodEnabled(state == Qt::Checked);
}

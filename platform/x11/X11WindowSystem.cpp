/*
 * Implements WindowSystem for X11 over an XCB connection of its own. The constructor connects,
 * finds the screen's root and interns every atom it needs in one batch. topLevelWindows picks the
 * EWMH client lists or the raw root children, then describe sends all requests for all windows
 * before it collects any reply. postText and sendData deliver ClientMessage events. sendData also
 * stores bytes in a property named per connection and blocks until the receiver deletes it; the
 * DataFilter, installed on the toolkit's events by receiveData, does that deletion through
 * takeData. The public window operations check isConnected or isWindow first, so a failed
 * constructor leaves the object inert.
 */
#include "platform/x11/X11WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <poll.h>

namespace
{

// XCB replies, errors and events are allocated with malloc and released with free; Owned ties that
// release to unique_ptr, so every early return frees them.
struct FreeDeleter {
    void operator()(void *pointer) const { std::free(pointer); }
};
template <typename T> using Owned = std::unique_ptr<T, FreeDeleter>;

// _NET_ACTIVE_WINDOW source indication of pagers and task switchers: a request on the user's behalf.
constexpr quint32 ActivationByUser = 2;
// How far below a root child the client window of a window-manager frame is looked for.
constexpr int FrameDepth = 3;
// The longest name of a global atom of Windows; a longer text travels as no atom.
constexpr qsizetype AtomNameLimit = 255;
// Property lengths are counted in 32-bit units. Titles are read whole up to 256 KiB.
constexpr quint32 TextPropertyUnits = 65536;
// Up to 65536 window ids per client list, one 32-bit unit each.
constexpr quint32 WindowListUnits = 65536;

// The reply to a request about a window; `gone` is set when the window no longer exists.
template <typename Reply, typename Cookie>
Reply *takeReply(xcb_connection_t *connection, Reply *(*take)(xcb_connection_t *, Cookie, xcb_generic_error_t **),
                 Cookie cookie, bool &gone)
{
    // Only BadWindow and BadDrawable mark the window gone; any other error just leaves the reply
    // null. `gone` is only ever set, never cleared, so one flag can collect the outcome of several
    // requests.
    xcb_generic_error_t *error = nullptr;
    Reply *reply = take(connection, cookie, &error);
    if (error && (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE))
        gone = true;
    std::free(error);
    return reply;
}

// `gone` is optional: a null pointer lets callers that don't care about vanished windows ignore
// the outcome.
Owned<xcb_get_property_reply_t> takeProperty(xcb_connection_t *connection, xcb_get_property_cookie_t cookie,
                                             bool *gone = nullptr)
{
    bool windowGone = false;
    Owned<xcb_get_property_reply_t> reply(takeReply(connection, xcb_get_property_reply, cookie, windowGone));
    if (gone && windowGone)
        *gone = true;
    return reply;
}

xcb_get_property_cookie_t askProperty(xcb_connection_t *connection, quint32 window, quint32 property, quint32 type,
                                      quint32 units)
{
    // delete is 0 and the offset 0; `units` counts 32-bit words, and a `type` of 0
    // (XCB_GET_PROPERTY_TYPE_ANY) accepts any stored type.
    return xcb_get_property(connection, 0, window, property, type, 0, units);
}

// The property's bytes when it has the given format (and type, unless `type` is 0).
std::optional<QByteArray> propertyBytes(const xcb_get_property_reply_t *reply, quint32 type, quint8 format)
{
    // A type of None means the property is absent. When the stored type differs from the one asked
    // for, the server still reports the real type but sends no value, and the type test rejects
    // that case. A format other than the expected one is refused as well.
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != format || (type != 0 && reply->type != type))
        return std::nullopt;
    const int length = xcb_get_property_value_length(reply);
    if (length < 0)
        return std::nullopt;
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
}

std::optional<QList<quint32>> propertyNumbers(const xcb_get_property_reply_t *reply, quint32 type)
{
    const std::optional<QByteArray> bytes = propertyBytes(reply, type, 32);
    if (!bytes)
        return std::nullopt;
    // The count rounds down to whole 32-bit values, so 12 bytes give 3 ids. The bytes are copied
    // rather than reinterpreted in place.
    QList<quint32> numbers(bytes->size() / qsizetype(sizeof(quint32)));
    std::copy_n(bytes->constData(), numbers.size() * sizeof(quint32), reinterpret_cast<char *>(numbers.data()));
    return numbers;
}

bool hasProperty(const xcb_get_property_reply_t *reply)
{
    return reply && reply->type != XCB_ATOM_NONE;
}

// Text properties may carry several NUL-separated strings; a title is the first.
QByteArray firstString(const QByteArray &bytes)
{
    // For "xterm\0XTerm\0" the result is "xterm"; bytes without a NUL are returned whole.
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

bool succeeded(xcb_connection_t *connection, xcb_void_cookie_t cookie)
{
    // Blocks for one round trip until the server has answered the checked request; true when no
    // error came back.
    xcb_generic_error_t *error = xcb_request_check(connection, cookie);
    std::free(error);
    return error == nullptr;
}

} // namespace

X11WindowSystem::X11WindowSystem(const QByteArray &displayName)
{
    int screenNumber = 0;
    // An empty name passes nullptr, so XCB reads $DISPLAY; screenNumber receives the screen the
    // display string names.
    xcb_connection_t *opened = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(opened)) {
        xcb_disconnect(opened);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(opened));
    // Steps to the named screen. A number beyond the server's screens runs rem down to 0, and the
    // connection is then closed and `connection` stays null, so isConnected is false from then on.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0) {
        xcb_disconnect(opened);
        return;
    }
    connection = opened;
    root = screens.data->root;
    // Each connection's resource ids start at a base no other connection has while it is open, so
    // a property named after it is this sender's alone.
    copyDataPropertyName =
        QByteArray(CopyDataAtomName) + '_' + QByteArray::number(xcb_get_setup(connection)->resource_id_base, 16);

    // copyDataPropertyName has to be built before this table, because its constData is interned
    // along with the fixed names.
    const std::pair<quint32 *, const char *> wanted[] = {
        {&atoms.utf8String, "UTF8_STRING"},
        {&atoms.netWmName, "_NET_WM_NAME"},
        {&atoms.netWmPid, "_NET_WM_PID"},
        {&atoms.netWmState, "_NET_WM_STATE"},
        {&atoms.netWmStateHidden, "_NET_WM_STATE_HIDDEN"},
        {&atoms.netWmStateSkipTaskbar, "_NET_WM_STATE_SKIP_TASKBAR"},
        {&atoms.netWmStateSkipPager, "_NET_WM_STATE_SKIP_PAGER"},
        {&atoms.netClientListStacking, "_NET_CLIENT_LIST_STACKING"},
        {&atoms.netClientList, "_NET_CLIENT_LIST"},
        {&atoms.netSupportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
        {&atoms.netActiveWindow, "_NET_ACTIVE_WINDOW"},
        {&atoms.wmState, "WM_STATE"},
        {&atoms.quarnMessage, MessageAtomName},
        {&atoms.quarnCopyData, CopyDataAtomName},
        {&atoms.quarnCopyDataProperty, copyDataPropertyName.constData()},
    };
    // All fifteen intern requests are sent before any reply is awaited, which costs one round trip
    // instead of fifteen. only_if_exists is 0, so atoms that don't exist yet are created.
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const auto &entry : wanted)
        cookies.push_back(xcb_intern_atom(connection, 0, quint16(qstrlen(entry.second)), entry.second));
    for (size_t i = 0; i < cookies.size(); ++i) {
        xcb_generic_error_t *error = nullptr;
        Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], &error));
        std::free(error);
        *wanted[i].first = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    }
}

// Takes the data messages that arrive at the program's own windows through the toolkit's
// connection: the client that created a window is the one that gets messages sent to it.
class X11WindowSystem::DataFilter final : public QAbstractNativeEventFilter
{
public:
    // Holds a reference to its owner; the owner's destructor removes the filter from the
    // application before either is destroyed.
    explicit DataFilter(X11WindowSystem &owner) : owner(owner) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        // Only events from Qt's xcb platform are examined; every other event type passes through
        // untouched.
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The high bit marks events delivered through SendEvent; masking it lets ClientMessages
        // from xcb_send_event match.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *announcement = reinterpret_cast<const xcb_client_message_event_t *>(event);
        // Returning false hands every other ClientMessage back to Qt unchanged.
        if (announcement->format != 32 || announcement->type != owner.atoms.quarnCopyData)
            return false;
        // Only windows registered through receiveData are served; announcements to any other
        // window are left to Qt.
        const auto receiver = receivers.constFind(announcement->window);
        if (receiver == receivers.cend())
            return false;
        const quint32 *data = announcement->data.data32;
        // data[3] is the property's atom and data[2] the byte count, as sendData lays them out.
        // takeData reads on this object's connection, not the toolkit's.
        const std::optional<QByteArray> bytes = owner.takeData(announcement->window, data[3], data[2]);
        // A sender that gave up has deleted its bytes: nothing to hand on.
        if (!bytes)
            return true;
        // Handed on once this event is done, so the receiver may open windows of its own.
        const quint64 kind = quint64(data[0]) | (quint64(data[1]) << 32);
        const WindowHandle sender = data[4];
        // The lambda captures copies of the receiver, the bytes and the sender, so it stays valid
        // after this event is released; returning true consumes the event.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [take = receiver.value(), kind, bytes = *bytes, sender] { take(kind, bytes, sender); },
            Qt::QueuedConnection);
        return true;
    }

    // Keyed by the 32-bit window id; registering the same window again replaces its receiver.
    QHash<quint32, DataReceiver> receivers;

private:
    X11WindowSystem &owner;
};

X11WindowSystem::~X11WindowSystem()
{
    // The filter is removed only while the application still exists; otherwise it is simply
    // destroyed with this object.
    if (dataFilter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(dataFilter.get());
    if (connection)
        xcb_disconnect(connection);
}

bool X11WindowSystem::receiveData(WindowHandle window, DataReceiver receiver)
{
    // X window ids are 32 bits, so larger handles are refused, as are 0 and an empty receiver.
    if (!isConnected() || window == 0 || window > 0xFFFFFFFFu || !receiver || !QCoreApplication::instance())
        return false;
    // The filter is created and installed on the first registration only; later calls just add
    // receivers.
    if (!dataFilter) {
        dataFilter = std::make_unique<DataFilter>(*this);
        QCoreApplication::instance()->installNativeEventFilter(dataFilter.get());
    }
    dataFilter->receivers.insert(quint32(window), std::move(receiver));
    return true;
}

std::optional<QByteArray> X11WindowSystem::takeData(quint32 window, quint32 property, quint32 count) const
{
    if (!isConnected())
        return std::nullopt;
    // Reading with delete is the answer "handled" the sender waits for.
    const Owned<xcb_get_property_reply_t> reply = takeProperty(
        connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, (count + 3) / 4));
    // Any type is accepted, but the format must be 8.
    const std::optional<QByteArray> bytes = propertyBytes(reply.get(), 0, 8);
    xcb_flush(connection);
    if (!bytes)
        return std::nullopt;
    // Trims the rounding from the request back to `count`; a shorter property is returned as
    // stored.
    return bytes->left(count);
}

bool X11WindowSystem::isConnected() const
{
    return connection && !xcb_connection_has_error(connection);
}

bool X11WindowSystem::windowManagerRunning() const
{
    // EWMH: the root names a child window that names itself; a stale root property alone is no manager.
    const auto rootCheck =
        takeProperty(connection, askProperty(connection, root, atoms.netSupportingWmCheck, XCB_ATOM_WINDOW, 1));
    const auto named = propertyNumbers(rootCheck.get(), XCB_ATOM_WINDOW);
    // One unit is enough for a single window id; a missing, empty or None value means no window
    // manager.
    if (!named || named->isEmpty() || named->first() == XCB_WINDOW_NONE)
        return false;
    const auto selfCheck = takeProperty(
        connection, askProperty(connection, named->first(), atoms.netSupportingWmCheck, XCB_ATOM_WINDOW, 1));
    const auto self = propertyNumbers(selfCheck.get(), XCB_ATOM_WINDOW);
    // The window must name itself: for example, when the root names 0x400001, the property on
    // 0x400001 must also hold 0x400001.
    return self && !self->isEmpty() && self->first() == named->first();
}

QList<quint32> X11WindowSystem::windowsFromClientList() const
{
    // Both requests are sent before either reply is awaited, so there is one round trip.
    const auto stackingCookie =
        askProperty(connection, root, atoms.netClientListStacking, XCB_ATOM_WINDOW, WindowListUnits);
    const auto mappingCookie = askProperty(connection, root, atoms.netClientList, XCB_ATOM_WINDOW, WindowListUnits);
    const auto stacking = takeProperty(connection, stackingCookie);
    const auto mapping = takeProperty(connection, mappingCookie);
    // Both lists run bottom to top (the mapping order: oldest first).
    std::optional<QList<quint32>> windows = propertyNumbers(stacking.get(), XCB_ATOM_WINDOW);
    if (!windows)
        windows = propertyNumbers(mapping.get(), XCB_ATOM_WINDOW);
    // With neither list present, the root's children are used instead.
    if (!windows)
        return windowsFromTree();
    // Turns bottom-to-top into topmost first: [A, B, C] becomes [C, B, A].
    std::reverse(windows->begin(), windows->end());
    return *windows;
}

QList<quint32> X11WindowSystem::windowsFromTree() const
{
    xcb_generic_error_t *error = nullptr;
    // On failure the result is an empty list.
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), &error));
    std::free(error);
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // The ids are copied out before `tree` frees the reply that holds them.
    QList<quint32> frames(children, children + xcb_query_tree_children_length(tree.get()));
    std::reverse(frames.begin(), frames.end()); // the tree lists bottom to top
    return clientsOfFrames(frames);
}

QList<quint32> X11WindowSystem::clientsOfFrames(const QList<quint32> &frames) const
{
    // A length of 0 returns no data but still reports the stored type, which is all that is needed
    // to learn whether WM_CLASS exists. All the requests are sent before any reply is taken.
    std::vector<xcb_get_property_cookie_t> classCookies;
    for (quint32 frame : frames)
        classCookies.push_back(askProperty(connection, frame, XCB_ATOM_WM_CLASS, XCB_GET_PROPERTY_TYPE_ANY, 0));
    QList<quint32> clients;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const auto wmClass = takeProperty(connection, classCookies[size_t(i)]);
        quint32 client = frames.at(i);
        // A frame of a window manager carries no WM_CLASS; the client inside it carries WM_STATE.
        QList<quint32> level{client};
        // A frame without WM_CLASS is searched breadth-first for up to FrameDepth levels, each
        // level being the children of every window found at the level before, topmost first. The
        // first child that carries WM_STATE becomes the client. For frame F → decoration D →
        // client C, depth 0 checks D and depth 1 finds C. If nothing is found, the frame itself
        // stays in the list.
        for (int depth = 0; !hasProperty(wmClass.get()) && depth < FrameDepth && !level.isEmpty(); ++depth) {
            QList<quint32> below;
            for (quint32 parent : level) {
                xcb_generic_error_t *error = nullptr;
                Owned<xcb_query_tree_reply_t> tree(
                    xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), &error));
                std::free(error);
                // A window destroyed since it was listed contributes no children.
                if (!tree)
                    continue;
                const xcb_window_t *children = xcb_query_tree_children(tree.get());
                const int count = xcb_query_tree_children_length(tree.get());
                for (int c = count - 1; c >= 0; --c)
                    below.append(children[c]);
            }
            std::vector<xcb_get_property_cookie_t> stateCookies;
            for (quint32 child : below)
                stateCookies.push_back(askProperty(connection, child, atoms.wmState, XCB_GET_PROPERTY_TYPE_ANY, 0));
            quint32 found = XCB_WINDOW_NONE;
            for (qsizetype c = 0; c < below.size(); ++c) {
                // Every reply is taken even after a match, so none is left pending on the
                // connection.
                const auto state = takeProperty(connection, stateCookies[size_t(c)]);
                if (found == XCB_WINDOW_NONE && hasProperty(state.get()))
                    found = below.at(c);
            }
            if (found != XCB_WINDOW_NONE) {
                client = found;
                break;
            }
            level = below;
        }
        clients.append(client);
    }
    return clients;
}

QList<TopLevelWindow> X11WindowSystem::describe(const QList<quint32> &windows, bool withWindowManager) const
{
    // Nine requests per window, all sent for the whole list before the first reply is read, which
    // keeps the cost to about one round trip.
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_get_property_cookie_t netName, name, wmClass, transientFor, pid, machine, state;
    };
    std::vector<Asked> asked;
    asked.reserve(size_t(windows.size()));
    for (quint32 window : windows) {
        asked.push_back({
            xcb_get_window_attributes(connection, window),
            xcb_get_geometry(connection, window),
            askProperty(connection, window, atoms.netWmName, atoms.utf8String, TextPropertyUnits),
            askProperty(connection, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, TextPropertyUnits),
            askProperty(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, TextPropertyUnits),
            askProperty(connection, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1),
            askProperty(connection, window, atoms.netWmPid, XCB_ATOM_CARDINAL, 1),
            askProperty(connection, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY, 64),
            askProperty(connection, window, atoms.netWmState, XCB_ATOM_ATOM, 64),
        });
    }
    // Compared against WM_CLIENT_MACHINE to decide whether a process id refers to this machine.
    const QByteArray hostName = QSysInfo::machineHostName().toLatin1();

    QList<TopLevelWindow> result;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const Asked &cookies = asked[size_t(i)];
        // Every reply is taken, even of a window found gone, so none is left waiting on the connection.
        bool gone = false;
        const Owned<xcb_get_window_attributes_reply_t> attributes(
            takeReply(connection, xcb_get_window_attributes_reply, cookies.attributes, gone));
        const Owned<xcb_get_geometry_reply_t> geometry(
            takeReply(connection, xcb_get_geometry_reply, cookies.geometry, gone));
        const auto netName = takeProperty(connection, cookies.netName, &gone);
        const auto name = takeProperty(connection, cookies.name, &gone);
        const auto wmClass = takeProperty(connection, cookies.wmClass, &gone);
        const auto transientFor = takeProperty(connection, cookies.transientFor, &gone);
        const auto pid = takeProperty(connection, cookies.pid, &gone);
        const auto machine = takeProperty(connection, cookies.machine, &gone);
        const auto state = takeProperty(connection, cookies.state, &gone);
        // A window destroyed since it was listed, even between two of these requests, is left out
        // rather than described by halves.
        if (gone || !attributes || !geometry)
            continue;

        TopLevelWindow window;
        window.handle = windows.at(i);
        // _NET_WM_NAME wins when it is non-empty. Otherwise WM_NAME is decoded as UTF-8 only when
        // its type is UTF8_STRING, and as Latin-1 for any other type.
        if (const auto utf8 = propertyBytes(netName.get(), atoms.utf8String, 8); utf8 && !utf8->isEmpty()) {
            window.title = QString::fromUtf8(firstString(*utf8));
        } else if (const auto legacy = propertyBytes(name.get(), 0, 8)) {
            window.title = name->type == atoms.utf8String ? QString::fromUtf8(firstString(*legacy))
                                                          : QString::fromLatin1(firstString(*legacy));
        }
        // WM_CLASS: the instance name, NUL, the class name, NUL.
        if (const auto classes = propertyBytes(wmClass.get(), XCB_ATOM_STRING, 8)) {
            window.instanceName = QString::fromLatin1(firstString(*classes));
            // The class name starts after the first NUL: for "xterm\0XTerm\0" split is 5, mid(6)
            // is "XTerm\0", and the class name is "XTerm". Without a NUL the class name stays
            // empty.
            const qsizetype split = classes->indexOf('\0');
            if (split >= 0)
                window.className = QString::fromLatin1(firstString(classes->mid(split + 1)));
        }
        // Transient only when the property names a window other than None.
        if (const auto owners = propertyNumbers(transientFor.get(), XCB_ATOM_WINDOW))
            window.transient = !owners->isEmpty() && owners->first() != XCB_WINDOW_NONE;
        window.width = geometry->width;
        window.height = geometry->height;
        // Viewable means the window and all its ancestors are mapped; a mapped window inside an
        // unmapped parent counts as not visible.
        window.visible = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        // _NET_WM_STATE is consulted only when a window manager is running; without one, the map
        // state alone decides.
        if (window.visible && withWindowManager) {
            if (const auto states = propertyNumbers(state.get(), XCB_ATOM_ATOM))
                window.visible = !states->contains(atoms.netWmStateHidden);
        }
        // A process id means something only on the machine that runs the client.
        const auto pidValue = propertyNumbers(pid.get(), XCB_ATOM_CARDINAL);
        const auto machineName = propertyBytes(machine.get(), 0, 8);
        // An unset WM_CLIENT_MACHINE counts as local; a set one must equal the host name, ignoring
        // case.
        const bool local = !machineName || firstString(*machineName).compare(hostName, Qt::CaseInsensitive) == 0;
        if (pidValue && !pidValue->isEmpty() && pidValue->first() != 0 && local)
            window.processFile = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pidValue->first())).symLinkTarget();
        result.append(window);
    }
    return result;
}

QList<TopLevelWindow> X11WindowSystem::topLevelWindows() const
{
    if (!isConnected())
        return {};
    // The client lists are used only when a live window manager has passed the check; otherwise
    // the tree walk is used.
    const bool withWindowManager = windowManagerRunning();
    return describe(withWindowManager ? windowsFromClientList() : windowsFromTree(), withWindowManager);
}

bool X11WindowSystem::isWindow(WindowHandle window) const
{
    if (!isConnected() || window == 0 || window > 0xFFFFFFFFu)
        return false;
    xcb_generic_error_t *error = nullptr;
    Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, quint32(window)), &error));
    std::free(error);
    return attributes != nullptr;
}

bool X11WindowSystem::activateWindow(WindowHandle window)
{
    if (!isWindow(window))
        return false;
    const quint32 target = quint32(window);
    // Mapping is checked, so a window that vanished after isWindow gives false; mapping a window
    // that is already mapped has no effect.
    if (!succeeded(connection, xcb_map_window_checked(connection, target)))
        return false;
    if (windowManagerRunning()) {
        // EWMH: the window manager raises and focuses it on this request to the root.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = target;
        event.type = atoms.netActiveWindow;
        event.data.data32[0] = ActivationByUser;
        // CURRENT_TIME is sent instead of a real timestamp.
        event.data.data32[1] = XCB_CURRENT_TIME;
        // The outcome of the activation request is not used: once mapping has succeeded the call
        // returns true.
        succeeded(connection,
                  xcb_send_event_checked(connection, 0, root,
                                         XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                         reinterpret_cast<const char *>(&event)));
    }
    return true;
}

quint32 X11WindowSystem::textAtom(const QString &text) const
{
    // The limit counts UTF-16 units of the QString: a 300-character text gives 0, and so does an
    // empty one.
    if (text.isEmpty() || text.size() > AtomNameLimit)
        return XCB_ATOM_NONE;
    const QByteArray name = text.toUtf8();
    xcb_generic_error_t *error = nullptr;
    Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), &error));
    std::free(error);
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

bool X11WindowSystem::hideFromTaskbar(WindowHandle window)
{
    if (!isWindow(window) || !windowManagerRunning())
        return false;
    // EWMH codes: action 1 adds the states, and source 1 marks a request from an ordinary
    // application.
    constexpr quint32 NetWmStateAdd = 1;
    constexpr quint32 SourceApplication = 1;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = quint32(window);
    event.type = atoms.netWmState;
    event.data.data32[0] = NetWmStateAdd;
    event.data.data32[1] = atoms.netWmStateSkipTaskbar;
    // Both states are asked for in one request, through its second property slot.
    event.data.data32[2] = atoms.netWmStateSkipPager;
    event.data.data32[3] = SourceApplication;
    return succeeded(connection,
                     xcb_send_event_checked(connection, 0, root,
                                            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                            reinterpret_cast<const char *>(&event)));
}

bool X11WindowSystem::sendClientMessage(quint32 window, quint32 type, const quint32 (&data)[5]) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    // The five words fill the whole 20-byte data area of the event.
    std::copy(std::begin(data), std::end(data), event.data.data32);
    // No event mask: the event goes to the client that created the window.
    return succeeded(connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                        reinterpret_cast<const char *>(&event)));
}

bool X11WindowSystem::postText(WindowHandle window, quint32 message, quint32 wParam, const QString &text)
{
    if (!isConnected() || window > 0xFFFFFFFFu)
        return false;
    // data32[2] is 0 when textAtom refuses the text or the intern fails.
    const quint32 data[5] = {message, wParam, textAtom(text), 0, 0};
    // Window 0 broadcasts one event to each listed top-level window; the results of the single
    // sends are ignored, and true is returned even when the list is empty.
    if (window == 0) {
        for (const TopLevelWindow &each : topLevelWindows())
            sendClientMessage(quint32(each.handle), atoms.quarnMessage, data);
        return true;
    }
    return sendClientMessage(quint32(window), atoms.quarnMessage, data);
}

bool X11WindowSystem::waitForPropertyDeletion(quint32 window, quint32 property) const
{
    // The deadline starts here, so the 5000 ms default covers the whole wait, including every
    // poll.
    const QDeadlineTimer deadline(dataTimeoutMs);
    // Polling the connection's socket lets the wait sleep until the server sends something instead
    // of spinning.
    const int descriptor = xcb_get_file_descriptor(connection);
    for (;;) {
        // Drains every queued event; events that don't match are freed and dropped.
        while (xcb_generic_event_t *next = xcb_poll_for_event(connection)) {
            const Owned<xcb_generic_event_t> event(next);
            const quint8 type = event->response_type & 0x7F;
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(next);
                // Only the deletion of this property on this window counts; the NewValue notice
                // caused by the sender's own write is passed over.
                if (change->window == window && change->atom == property && change->state == XCB_PROPERTY_DELETE)
                    return true;
            } else if (type == XCB_DESTROY_NOTIFY) {
                // StructureNotify was selected on the window in sendData, so its destruction
                // arrives here and ends the wait with false.
                if (reinterpret_cast<const xcb_destroy_notify_event_t *>(next)->window == window)
                    return false;
            }
        }
        if (xcb_connection_has_error(connection))
            return false;
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            return false;
        pollfd readable{descriptor, POLLIN, 0};
        // Waits at most one second per round and then loops to read events and recheck the
        // deadline: with 2500 ms left it waits 1000 ms. An interrupted poll just goes round again.
        if (poll(&readable, 1, int(std::min<qint64>(remaining, 1000))) < 0 && errno != EINTR)
            return false;
    }
}

bool X11WindowSystem::sendData(WindowHandle window, quint64 kind, const QByteArray &data, WindowHandle sender)
{
    if (!isWindow(window) || sender > 0xFFFFFFFFu)
        return false;
    const quint32 target = quint32(window);
    // ChangeProperty carries 24 bytes of its own besides the data.
    const quint64 maximumBytes = quint64(xcb_get_maximum_request_length(connection)) * 4 - 24;
    if (quint64(data.size()) > maximumBytes)
        return false;

    // Watch before writing, so the receiver's deletion cannot slip by.
    const quint32 watch = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Sets this connection's event mask on the target; other clients' selections on the window are
    // separate and untouched.
    if (!succeeded(connection, xcb_change_window_attributes_checked(connection, target, XCB_CW_EVENT_MASK, &watch)))
        return false;
    bool handled = false;
    // Replaces any earlier value of this connection's property, stored with type _QUARN_COPYDATA
    // and format 8.
    if (succeeded(connection,
                  xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, target, atoms.quarnCopyDataProperty,
                                              atoms.quarnCopyData, 8, quint32(data.size()), data.constData()))) {
        // For kind 0x100000005 the words are {5, 1, size, property atom, sender}.
        const quint32 announcement[5] = {quint32(kind & 0xFFFFFFFFu), quint32(kind >> 32), quint32(data.size()),
                                         atoms.quarnCopyDataProperty, quint32(sender)};
        // Short-circuit: without a delivered announcement there is nothing to wait for.
        handled = sendClientMessage(target, atoms.quarnCopyData, announcement) &&
                  waitForPropertyDeletion(target, atoms.quarnCopyDataProperty);
        // Nobody took it in time: a receiver that wakes up later finds nothing rather than stale data.
        if (!handled)
            succeeded(connection, xcb_delete_property_checked(connection, target, atoms.quarnCopyDataProperty));
    }
    // The mask is cleared whether or not the transfer was handled, so no further events from the
    // target are selected.
    const quint32 none = XCB_EVENT_MASK_NO_EVENT;
    succeeded(connection, xcb_change_window_attributes_checked(connection, target, XCB_CW_EVENT_MASK, &none));
    // Drops events that arrived after the wait ended, so they cannot turn up in a later wait.
    while (xcb_generic_event_t *stale = xcb_poll_for_event(connection))
        std::free(stale);
    return handled;
}

bool X11WindowSystem::setWindowClass(WindowHandle window, const QString &instanceName, const QString &className)
{
    if (!isWindow(window))
        return false;
    // WM_CLASS: two NUL-terminated Latin-1 strings, instance first.
    QByteArray value = instanceName.toLatin1();
    value.append('\0');
    value.append(className.toLatin1());
    value.append('\0');
    // Replaces any existing WM_CLASS; the result is that of the checked request.
    return succeeded(connection,
                     xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, quint32(window), XCB_ATOM_WM_CLASS,
                                                 XCB_ATOM_STRING, 8, quint32(value.size()), value.constData()));
}

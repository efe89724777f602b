// TView: the base of everything on the screen (geometry, state, events, drawing, colours).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "tui/commands.h"
#include "tui/draw_buffer.h"
#include "tui/event.h"
#include "tui/geometry.h"
#include "tui/palette.h"

class TGroup;

// State flags (TView::state).
constexpr uint16_t sfVisible = 0x001;
constexpr uint16_t sfCursorVis = 0x002;
constexpr uint16_t sfCursorIns = 0x004;
constexpr uint16_t sfShadow = 0x008;
constexpr uint16_t sfActive = 0x010;
constexpr uint16_t sfSelected = 0x020;
constexpr uint16_t sfFocused = 0x040;
constexpr uint16_t sfDragging = 0x080;
constexpr uint16_t sfDisabled = 0x100;
constexpr uint16_t sfModal = 0x200;
constexpr uint16_t sfExposed = 0x800;

// Option flags (TView::options).
constexpr uint16_t ofSelectable = 0x001;
constexpr uint16_t ofTopSelect = 0x002;
constexpr uint16_t ofFirstClick = 0x004;
constexpr uint16_t ofFramed = 0x008;
constexpr uint16_t ofPreProcess = 0x010;
constexpr uint16_t ofPostProcess = 0x020;
constexpr uint16_t ofTileable = 0x080;
constexpr uint16_t ofCenterX = 0x100;
constexpr uint16_t ofCenterY = 0x200;
constexpr uint16_t ofCentered = 0x300;
constexpr uint16_t ofValidate = 0x400;

// Grow modes (TView::growMode): which edges follow the owner's bottom-right corner on resize.
constexpr uint8_t gfGrowLoX = 0x01;
constexpr uint8_t gfGrowLoY = 0x02;
constexpr uint8_t gfGrowHiX = 0x04;
constexpr uint8_t gfGrowHiY = 0x08;
constexpr uint8_t gfGrowAll = 0x0F;
constexpr uint8_t gfGrowRel = 0x10;

// Drag modes (TView::dragMode and dragView's mode).
constexpr uint8_t dmDragMove = 0x01;
constexpr uint8_t dmDragGrow = 0x02;
constexpr uint8_t dmLimitLoX = 0x10;
constexpr uint8_t dmLimitLoY = 0x20;
constexpr uint8_t dmLimitHiX = 0x40;
constexpr uint8_t dmLimitHiY = 0x80;
constexpr uint8_t dmLimitAll = 0xF0;

constexpr uint16_t hcNoContext = 0;
constexpr uint16_t hcDragging = 1;

// How far a view's shadow reaches beyond its right and bottom edges.
constexpr TPoint shadowSize{2, 1};

// The attribute shown for a colour index that no palette maps (blinking white on red).
constexpr uint8_t errorAttr = 0xCF;

class TView {
  public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // Removes the view from its owner and deletes it (null is allowed).
    static void destroy(TView* view);

    // Geometry (in the owner's coordinates unless said otherwise).
    TRect getBounds() const;
    TRect getExtent() const;  // (0, 0, size.x, size.y)
    // The part of the view not clipped by its owners, in the view's own coordinates.
    TRect getClipRect() const;
    virtual void changeBounds(const TRect& bounds);
    void locate(TRect bounds);  // changeBounds within sizeLimits
    void moveTo(int x, int y);
    void growTo(int x, int y);
    // The new bounds when the owner's size changes by delta (through growMode).
    virtual void calcBounds(TRect& bounds, TPoint delta);
    virtual void sizeLimits(TPoint& min, TPoint& max);
    void setBounds(const TRect& bounds);  // only sets origin and size
    TPoint makeGlobal(TPoint local) const;
    TPoint makeLocal(TPoint global) const;
    bool mouseInView(TPoint global) const;
    bool containsMouse(const TEvent& event) const;

    // Drawing. draw() is the one hook (default: blanks in colour 1); it must fill the whole
    // view. drawView() asks for a redraw of the view: before the program next waits for input
    // it repaints the screen area of every view that asked, with what lies over it.
    virtual void draw();
    void drawView();
    void drawPart(TRect r);  // asks for a redraw of r (in the view's coordinates) only
    void hide();
    void show();
    // Write at (x, y) of the view, clipped by the view and every owner.
    void writeLine(int x, int y, int w, int h, const TDrawBuffer& buf);   // buf on each line
    void writeBuf(int x, int y, int w, int h, const TScreenCell* cells);  // w * h cells
    void writeChar(int x, int y, char c, uint8_t color, int count);       // color: palette index
    void writeStr(int x, int y, std::string_view str, uint8_t color);     // color: palette index

    // Cursor.
    void setCursor(int x, int y);
    void showCursor();

    // State.
    virtual void setState(uint16_t aState, bool enable);
    bool getState(uint16_t aState) const { return (state & aState) == aState; }
    void select();
    bool focus();         // selects the view and its owners if the current views let go
    void makeFirst();     // to the top of the owner's z-order
    TView* topView();     // the innermost modal view this view is in
    TView* next() const;  // next in the owner's insertion order, else null

    // Events. All fetching goes up the owner chain to TProgram::getEvent.
    virtual void getEvent(TEvent& event);
    virtual void putEvent(TEvent& event);
    virtual void handleEvent(TEvent& event);
    void clearEvent(TEvent& event);
    // Tracking loop: fetches until an event of mask or a button release; false on release.
    bool mouseEvent(TEvent& event, uint16_t mask);
    // Fetches until a key-down event arrives.
    void keyEvent(TEvent& event);
    // Moves (dmDragMove) or resizes (dmDragGrow) the view with the mouse, or with the
    // keyboard when event is a key or command (arrows move, Shift+arrows grow, Enter keeps,
    // Esc restores), keeping it within limits and the given size range.
    void dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

    // Modal execution and validation.
    virtual uint16_t execute();
    virtual void endModal(uint16_t command);
    virtual bool valid(uint16_t command);

    // Transfer of a data record (setData/getData in dataSize() bytes).
    virtual size_t dataSize();
    virtual void getData(void* rec);
    virtual void setData(const void* rec);

    // Colours. getPalette() empty: no palette of its own (indexes pass on to the owner).
    virtual const TPalette& getPalette() const;
    uint8_t mapColor(uint8_t index) const;
    uint16_t getColor(uint16_t indexPair) const;  // maps the low and the high byte

    virtual uint16_t getHelpCtx();
    // Removes the view from its owner (destroy() calls it before delete).
    virtual void shutDown();
    // Called after the view is set up in its owner (for restoring links); default nothing.
    virtual void awaken();

    // The one current command set shared by all views.
    static bool commandEnabled(uint16_t command);
    static void enableCommand(uint16_t command);
    static void disableCommand(uint16_t command);
    static void enableCommands(const TCommandSet& commands);
    static void disableCommands(const TCommandSet& commands);
    static TCommandSet getCommands();
    static void setCommands(const TCommandSet& commands);
    // True once the set changed since the program last broadcast cmCommandSetChanged.
    static bool commandSetChanged;

    TGroup* owner = nullptr;
    TPoint origin;
    TPoint size;
    TPoint cursor;
    uint16_t state = sfVisible;
    uint16_t options = 0;
    uint16_t eventMask = evMouseDown | evKeyDown | evCommand;
    uint8_t growMode = 0;
    uint8_t dragMode = dmLimitLoY;
    uint16_t helpCtx = hcNoContext;

  protected:
    // The view's origin on the screen and the screen area it may draw on; false when it is not
    // on the running program's screen or nothing of it shows.
    bool screenArea(TPoint& screenOrigin, TRect& clip) const;
    // The rows [first, end) of the view that the repaint under way covers: a draw() that builds
    // its lines one at a time builds only these.
    std::pair<int, int> paintedRows() const;

  public:
    // The view's bounds in its owner, its shadow included.
    TRect shadowedBounds() const;

  private:
    friend class TGroup;
    static TCommandSet curCommandSet;
    // Asks for a repaint of the screen area the view covers, its shadow included (for a view
    // that appears, goes, moves or changes its place in the z-order).
    void drawUnder() const;
    // Whether draw() paints every cell of area, a screen rectangle within the view (org: the
    // screen point of the owner's (0, 0)). Every view paints all of itself; a group only where
    // its subviews do.
    virtual bool paintsAll(TPoint org, const TRect& area) const;
    void moveGrow(TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
                  uint8_t mode);
};

// Sends an event to receiver; returns the event's infoPtr if a view handled it, else null.
void* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);

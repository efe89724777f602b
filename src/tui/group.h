// TGroup: a view made of subviews (ownership, focus, event routing, modal loops, data transfer).
#pragma once

#include <vector>

#include "tui/view.h"

class TGroup : public TView {
  public:
    enum Phase { phFocused, phPreProcess, phPostProcess };
    enum SelectMode { normalSelect, enterSelect, leaveSelect };

    explicit TGroup(const TRect& bounds);
    ~TGroup() override;  // deletes the subviews

    // Takes ownership and puts p on top of the z-order and last in insertion order. A visible,
    // selectable p becomes current when the group has none, or when p has ofTopSelect and no
    // modal view is running in the group.
    void insert(TView* p);
    // Like insert, but p goes before target in insertion order and directly above it in z-order.
    void insertBefore(TView* p, TView* target);
    // Gives up ownership of p without deleting it.
    void remove(TView* p);

    // Subviews in insertion order (Tab order, data transfer order).
    const std::vector<TView*>& subviews() const { return subviews_; }
    // Subviews in z-order, bottom first (drawing order).
    const std::vector<TView*>& zOrder() const { return zOrder_; }
    TView* first() const { return subviews_.empty() ? nullptr : subviews_.front(); }
    TView* last() const { return subviews_.empty() ? nullptr : subviews_.back(); }
    TView* nextOf(const TView* p) const;  // next in insertion order, else null

    // Whether v can take the focus: visible, selectable and enabled.
    static bool selectable(const TView* v);
    // Focus: the next selectable, visible, enabled subview in Tab order (wrapping).
    TView* findNext(bool forwards) const;
    void selectNext(bool forwards);
    bool focusNext(bool forwards);  // like selectNext, but lets the current view refuse
    void setCurrent(TView* p, SelectMode mode);
    void resetCurrent();  // a new current after the current one went away or was hidden

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    void changeBounds(const TRect& bounds) override;
    // Runs p modally (inserting it if it has no owner, removing it again then) and returns the
    // command that ended it; p is not deleted.
    uint16_t execView(TView* p);
    uint16_t execute() override;
    void endModal(uint16_t command) override;
    bool valid(uint16_t command) override;  // every subview valid (cmReleasedFocus: current)
    // Called for an event nobody handled in execute(); default nothing.
    virtual void eventError(TEvent& event);

    size_t dataSize() override;
    void getData(void* rec) override;
    void setData(const void* rec) override;
    uint16_t getHelpCtx() override;  // the current subview's context, else the group's
    void shutDown() override;
    void awaken() override;

    TView* current = nullptr;
    Phase phase = phFocused;
    uint16_t endState = 0;

  private:
    friend class TView;
    void drawShadow(const TView* p);
    bool paintsAll(TPoint org, const TRect& area) const override;
    // The index in z-order of the topmost subview that paints all of area (what lies below it
    // would be painted over), else zOrder().size() (org: the screen point of the group's (0, 0)).
    size_t topPainter(TPoint org, const TRect& area) const;
    void routePositional(TEvent& event);
    void routeFocused(TEvent& event);
    void deliver(TView* p, TEvent& event);
    void bringAbove(TView* p, TView* target);
    void deleteSubviews();

    std::vector<TView*> subviews_;
    std::vector<TView*> zOrder_;
};

// Standard command codes and the set of enabled commands.
#pragma once

#include <bitset>
#include <cstdint>

// Numbers the standard commands and broadcasts, and keeps a set with one bit for each code that
// can be switched off. The operators += and -= forward to enableCmd and disableCmd, which change
// the bits has() reads. A new set has codes 0 to 255 disabled until they are enabled.
constexpr uint16_t cmValid = 0;
constexpr uint16_t cmQuit = 1;
constexpr uint16_t cmError = 2;
constexpr uint16_t cmMenu = 3;
constexpr uint16_t cmClose = 4;
constexpr uint16_t cmZoom = 5;
constexpr uint16_t cmResize = 6;
constexpr uint16_t cmNext = 7;
constexpr uint16_t cmPrev = 8;
constexpr uint16_t cmHelp = 9;
constexpr uint16_t cmOK = 10;
constexpr uint16_t cmCancel = 11;
constexpr uint16_t cmYes = 12;
constexpr uint16_t cmNo = 13;
constexpr uint16_t cmDefault = 14;

// Broadcasts.
constexpr uint16_t cmReceivedFocus = 50;
constexpr uint16_t cmReleasedFocus = 51;
constexpr uint16_t cmCommandSetChanged = 52;
constexpr uint16_t cmScrollBarChanged = 53;
constexpr uint16_t cmScrollBarClicked = 54;
constexpr uint16_t cmSelectWindowNum = 55;
constexpr uint16_t cmListItemSelected = 56;
constexpr uint16_t cmRecordHistory = 60;
constexpr uint16_t cmGrabDefault = 61;
constexpr uint16_t cmReleaseDefault = 62;

// Program commands start here.
constexpr uint16_t cmFirstProgramCommand = 100;

// Commands 0..255 can be enabled and disabled; higher codes are always enabled.
class TCommandSet {
  public:
    static constexpr uint16_t maxDisableable = 255;

    // The range check must come first, since test() throws past the last bit: 255 reads its bit,
    // 256 is true without a lookup.
    bool has(uint16_t cmd) const { return cmd > maxDisableable || bits_.test(cmd); }
    void enableCmd(uint16_t cmd) {
        if (cmd <= maxDisableable) bits_.set(cmd);
    }
    void disableCmd(uint16_t cmd) {
        // Higher codes are ignored silently, so has() stays true for them.
        if (cmd <= maxDisableable) bits_.reset(cmd);
    }
    void enableCmd(const TCommandSet& s) { bits_ |= s.bits_; }
    // Codes missing here are unaffected: {10, 11} minus {11, 12} leaves {10}.
    void disableCmd(const TCommandSet& s) { bits_ &= ~s.bits_; }
    void enableAll() { bits_.set(); }
    // Looks at the stored bits only; has(300) is true even for an empty set.
    bool isEmpty() const { return bits_.none(); }

    TCommandSet& operator+=(uint16_t cmd) {
        enableCmd(cmd);
        return *this;
    }
    TCommandSet& operator-=(uint16_t cmd) {
        disableCmd(cmd);
        return *this;
    }
    TCommandSet& operator+=(const TCommandSet& s) {
        enableCmd(s);
        return *this;
    }
    TCommandSet& operator-=(const TCommandSet& s) {
        disableCmd(s);
        return *this;
    }
    friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

  private:
    // One more than the highest code, because code 0 takes a bit too.
    std::bitset<maxDisableable + 1> bits_;
};

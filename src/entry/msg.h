// msg: the framed notice shown on the desktop while a report is being prepared.
#pragma once

#include "tui/view.h"

class msg : public TView {
  public:
    // 29 columns by 4 rows.
    explicit msg(const TRect& bounds);

    void draw() override;
};

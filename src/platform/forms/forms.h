#pragma once
// The forms layer in one include: screens, controls, places and colours.

#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/containers.h"
#include "platform/forms/control_array.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/look.h"
#include "platform/forms/my_command_button.h"
#include "platform/forms/shape.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/units.h"

/*
 * Enters the doctor mode's component types in the scene registry, together with the shell and
 * mechanics types, so that a caller needs just one call.
 */
#include "doctor/register.h"

#include "doctor/click_item.h"
#include "doctor/contact_events.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/item_game.h"
#include "doctor/level_manager.h"
#include "doctor/needle_controls.h"
#include "doctor/needle_script.h"
#include "doctor/panel_hint.h"
#include "doctor/patient.h"
#include "doctor/popup_item.h"
#include "doctor/scroll_rect_snap_controller.h"
#include "doctor/taping_item.h"
#include "doctor/target_item.h"
#include "doctor/thermometer_reading.h"
#include "doctor/throat_object.h"
#include "mechanics/register.h"
#include "shell/register.h"

namespace ff {

void registerDoctorTypes() {
    registerShellTypes();
    registerMechanicsTypes();
    // From here on the string is the name a type is registered under, and it equals the class
    // name. A new doctor component needs its own line here and its include above, and its name
    // must differ from the others.
    Registry::instance().add<ScrollRectSnapController>("ScrollRectSnapController");
    Registry::instance().add<LevelManager>("LevelManager");
    Registry::instance().add<DoctorTutorial>("DoctorTutorial");
    Registry::instance().add<HoldItemOverItem>("HoldItemOverItem");
    Registry::instance().add<TargetItem>("TargetItem");
    Registry::instance().add<TapingItem>("TapingItem");
    Registry::instance().add<PopupItem>("PopupItem");
    Registry::instance().add<ClickItem>("ClickItem");
    Registry::instance().add<ItemGame>("ItemGame");
    Registry::instance().add<NeedleControls>("NeedleControls");
    Registry::instance().add<NeedleScript>("NeedleScript");
    Registry::instance().add<ThroatObject>("ThroatObject");
    Registry::instance().add<ContactEvents>("ContactEvents");
    Registry::instance().add<PanelHint>("PanelHint");
    Registry::instance().add<Patient>("Patient");
    // No flag records that the function has run: a second call adds the same names again, so being
    // idempotent rests on add and on the two register calls above accepting repeats.
    Registry::instance().add<ThermometerReading>("ThermometerReading");
}

}  // namespace ff

#include "screens/shared/keyboard_slots.h"

#include "platform/forms/form.h"
#include "screens/shared/keyboard_full.h"

#include <QWidget>
#include <algorithm>
#include <array>

namespace orvella {
namespace {

// The two boxes whose screen fills the whole display open the full keyboard
// along its bottom edge.
constexpr int sulFondo = 9000 - tastiera::altezza;

constexpr std::array<SlotTastiera, 47> tabellaTastiera{{
    {1, "com02", "passw", 70, sulFondo},    {2, "art15", "desarw", 70, 3600},
    {3, "lis01", "ricew", 70, 3400},        {4, "art06", "ricw", 70, 2000},
    {5, "art06", "gruw", 70, 2000},         {6, "ope02", "descw", 70, 2300},
    {7, "ven02c", "prelw", 70, sulFondo},   {8, "ali04a", "descw", 70, 2850},
    {9, "ali04a", "notew", 70, 2000},       {10, "cli03", "ricw", 70, 2000},
    {11, "cli03", "indw", 70, 2000},        {12, "off01", "ricw", 70, 2000},
    {13, "off01", "data1w", 70, 2000},      {14, "off01", "data2w", 70, 2000},
    {15, "ope01", "ricw", 70, 2000},        {16, "ristampa01", "Text1", 70, 2200},
    {17, "ute01", "ragsocw", 70, 1800},     {18, "ute01", "ragsoc2w", 70, 2650},
    {19, "ute01", "indirw", 70, 4150},      {20, "ute01", "cittaw", 70, 4150},
    {21, "ute01", "provw", 70, 4150},       {22, "ute01", "attivw", 70, 1200},
    {23, "ute01", "notew", 70, 1200},       {24, "ute01", "serverw", 70, 1200},
    {25, "cli01", "cognomew", 70, 2150},    {26, "cli01", "nomew", 70, 2150},
    {27, "cli01", "dtnasw", 70, 2600},      {28, "cli01", "indirw", 70, 4080},
    {29, "cli01", "cittaw", 70, 4800},      {30, "cli01", "provw", 70, 4800},
    {31, "cli01", "emailw", 70, 1200},      {32, "cli01", "notew", 70, 1200},
    {33, "art06b", "ricw", 70, 2000},       {34, "art06b", "gruw", 70, 2000},
    {35, "info01", "sogliaG1w", 70, 4400},  {36, "info01", "sogliaG2w", 70, 4400},
    {37, "info01", "totpercG1w", 70, 4200}, {38, "info01", "totpercG2w", 70, 4200},
    {39, "info01", "totvalG1w", 70, 4200},  {40, "info01", "totvalG2w", 70, 4200},
    {41, "info01", "artpercG1w", 70, 4200}, {42, "info01", "artpercG2w", 70, 4200},
    {43, "info01", "artvalG1w", 70, 4200},  {44, "info01", "artvalG2w", 70, 4200},
    {45, "iva01", "ricw", 70, 2000},        {46, "iva02", "descw", 70, 4350},
    {47, "iva02", "dscbrevew", 70, 5400},
}};

constexpr std::array<SlotTastiera, 42> tabellaTastieraNum{{
    {1, "art15", "eanw", 375, 1500},         {2, "art15", "przpuw", 2850, 3375},
    {3, "art15", "valore_appw", 2850, 4050}, {4, "art15", "qtaEntrataw", 7500, 3525},
    {5, "lis01", "eanw", 5000, 2200},        {6, "art06", "eanw", 5200, 2000},
    {7, "ali04", "data1w", 5420, 1750},      {8, "ali04a", "codw", 2850, 1800},
    {9, "ali04a", "przw", 2000, 5400},       {10, "ali04a", "margw", 7500, 4900},
    {11, "cli03", "pivaw", 3800, 2000},      {12, "cli03", "codw", 7500, 2000},
    {13, "ope01", "codcw", 450, 2000},       {14, "ope02", "codw", 200, 1500},
    {15, "ope02", "passwordw", 3000, 2300},  {16, "ute01", "codfiw", 1250, 2650},
    {17, "ute01", "pivaw", 7050, 2650},      {18, "ute01", "capw", 1250, 4150},
    {19, "ute01", "tel1w", 5850, 5200},      {20, "ute01", "tel2w", 5850, 5200},
    {21, "ute01", "faxw", 5850, 5200},       {22, "ute01", "precartew", 5750, 6000},
    {23, "cli01", "scontow", 7500, 2150},    {24, "cli01", "codfiw", 2650, 2600},
    {25, "cli01", "pivaw", 7500, 2600},      {26, "cli01", "capw", 2400, 4080},
    {27, "cli01", "tel1w", 4750, 4600},      {28, "cli01", "tel2w", 4750, 4600},
    {29, "cli01", "faxw", 4750, 4600},       {30, "cli01", "tesseraw", 7500, 4800},
    {31, "art06b", "eanw", 5200, 2000},      {32, "info01", "sogliaw", 6300, 2200},
    {33, "info01", "totpercw", 4550, 2950},  {34, "info01", "totvalw", 7500, 2950},
    {35, "info01", "artpercw", 4550, 2950},  {36, "info01", "artvalw", 7500, 2950},
    {37, "iva01", "codcw", 300, 2000},       {38, "iva02", "codw", 4500, 3100},
    {39, "iva02", "percw", 7500, 4500},      {40, "ali04", "data2w", 7500, 1750},
    {41, "art07", "data1w", 5420, 1750},     {42, "art07", "data2w", 7500, 1750},
}};

} // namespace

std::span<const SlotTastiera> campiTastiera() {
    return tabellaTastiera;
}

std::span<const SlotTastiera> campiTastieraNum() {
    return tabellaTastieraNum;
}

const SlotTastiera* slotIn(std::span<const SlotTastiera> tabella, int slot) {
    const auto it = std::find_if(tabella.begin(), tabella.end(),
                                 [slot](const SlotTastiera& voce) { return voce.slot == slot; });
    return it == tabella.end() ? nullptr : &*it;
}

QWidget* casellaDelSlot(const SlotTastiera& voce) {
    const QString schermo = QString::fromLatin1(voce.schermo);
    const QString casella = QString::fromLatin1(voce.casella);
    for (forms::Form* form : forms::loadedForms())
        if (form->objectName() == schermo && !form->isUnloaded())
            return form->findChild<QWidget*>(casella);
    return nullptr;
}

} // namespace orvella

#include "market/bank_pass.h"

namespace tycorra {

// Interest and salary come with the bank; until then passing the bank changes nothing.
void AccrueInterest(Play&, int) {}
bool SettleBankPass(Play&) { return false; }
void LogBankPass(Play&) {}

}  // namespace tycorra

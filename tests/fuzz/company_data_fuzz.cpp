// Fuzz target: the company data reader either refuses a file with a message or fills the state, and never
// leaves half a file behind.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/company_data.h"
#include "core/saved_game.h"
#include "fuzz_game.h"

using namespace tycorra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const State& prepared = fuzz::PreparedState();
    State state = prepared;
    CompanyDataResult result = ParseCompanyData(state, text, "company.txt", (size & 1) != 0);
    if (!result.ok && (result.error.empty() || WriteGame(state) != WriteGame(prepared))) std::abort();
    return 0;
}

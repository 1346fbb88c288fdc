// Fuzz target: the company data reader either refuses a file with a message or fills the state, and never
// leaves half a file behind.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/company_data.h"
#include "fuzz_game.h"

using namespace tycorra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const std::string preparedFields = fuzz::CompanyDataFields(fuzz::PreparedState());
    // Reused between inputs: copying a whole game for every input would be most of the work. A refused
    // file leaves it as it was; an accepted one is put back.
    static State state = fuzz::PreparedState();
    CompanyDataResult result = ParseCompanyData(state, text, "company.txt", (size & 1) != 0);
    if (!result.ok && (result.error.empty() || fuzz::CompanyDataFields(state) != preparedFields)) std::abort();
    if (result.ok) state = fuzz::PreparedState();
    return 0;
}

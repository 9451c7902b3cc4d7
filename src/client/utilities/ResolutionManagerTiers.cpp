/*
 * Sorts the graphics processor into tier 0, 1 or 2 from two strings of the device profile.
 * gpuCheck reads a model number from the name, ClassOf picks the family from the vendor text and
 * may overwrite that number, and Tier compares it with the family's thresholds. Matching is by
 * case-sensitive substring, so the order of the tests decides where one text contains another.
 */
#include "client/utilities/ResolutionManager.h"
#include "device/DeviceProfile.h"

#include <climits>
#include <string_view>

namespace
{
/// The first run of decimal digits in the name, 0 when there is none. A run too long for an int saturates, so
/// an absurd model number still counts as a big one.
int ModelNumber(std::string_view name)
{
    const std::size_t start = name.find_first_of("0123456789");
    if (start == std::string_view::npos)
        return 0;
    long long number = 0;
    for (std::size_t i = start; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    {
        number = number * 10 + (name[i] - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the run is.
        if (number > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(number);
}

bool Holds(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The values 1 to 3 must match the results of VendorFamily less one, which ClassOf uses directly
// as a family.
enum Family : int
{
    Imagination = 0,
    AppleComputer = 1,
    Apple = 2,
    Nvidia = 3,
    Mali = 4,
    MaliT = 5,
    MaliG = 6,
    Qualcomm = 7,
    Immersion = 8,
    Vivante = 9,
    Broadcom = 10,
};

int VendorFamily(std::string_view vendor)
{
    // The longer text is tested first, because "Apple" is contained in it. A result of 0 becomes
    // family -1 in ClassOf, which Tier sends to its default.
    if (Holds(vendor, "Apple Computer, Inc."))
        return 2;
    if (Holds(vendor, "Apple"))
        return 3;
    if (Holds(vendor, "NVIDIA"))
        return 4;
    return 0;
}

/// The class of the processor; the model number is forced for the two NVIDIA chips named by the vendor text.
int ClassOf(std::string_view vendor, std::string_view name, int& number)
{
    const int byFamily = VendorFamily(vendor) - 1;
    if (Holds(vendor, "T1"))
    {
        number = 4;
        return byFamily;
    }
    if (Holds(vendor, "K1"))
    {
        number = 3;
        return byFamily;
    }
    if (Holds(vendor, "ARM"))
    {
        // The longer names come first, since plain "Mali" would match them as well.
        if (Holds(name, "Mali-G"))
            return MaliG;
        if (Holds(name, "Mali-T"))
            return MaliT;
        if (Holds(name, "Mali"))
            return Mali;
        return byFamily;
    }
    static constexpr std::pair<std::string_view, int> kVendors[] = {{"Qualcomm", Qualcomm},
                                                                    {"Immersion", Immersion},
                                                                    {"Vivante", Vivante},
                                                                    {"Broadcom", Broadcom},
                                                                    {"Imagination Technologies", Imagination}};
    for (const auto& [text, family] : kVendors)
        if (Holds(vendor, text))
            return family;
    return byFamily;
}

int Tier(int family, int n)
{
    const auto tier = [n](long long strongAbove, long long middleAbove)
    {
        // Both limits are exclusive: with 539 and 419, model 540 is tier 2, 539 and 420 are tier
        // 1, and 419 is tier 0. No int exceeds kNever, so families using it stop at tier 1.
        return n > strongAbove ? 2 : n > middleAbove ? 1 : 0;
    };
    constexpr long long kNever = LLONG_MAX;
    switch (family)
    {
    case Imagination:
        return tier(6430, 6200);
    case AppleComputer:
    case Apple:
        return n >= 10 ? 2 : (n == 8 || n == 9) ? 1 : 0;
    case Nvidia:
        return tier(3, 1);
    case Mali:
        return tier(859, 759);
    case MaliT:
        return tier(kNever, 759);
    case MaliG:
        return n >= 72 ? 2 : 1;
    case Qualcomm:
        return tier(539, 419);
    case Immersion:
        return tier(kNever, 16);
    case Vivante:
        return tier(kNever, 6999);
    case Broadcom:
        return 0;
    default:
        // A vendor that no rule knows is taken for a middling one.
        return 1;
    }
}
} // namespace

int ResolutionManager::gpuCheck() const
{
    const Engine::DeviceProfile& device = Engine::DeviceProfile::Current();
    // Number and family are settled before Tier is called, because ClassOf may change `number`
    // through its reference.
    int number = ModelNumber(device.graphicsDeviceName);
    const int family = ClassOf(device.graphicsDeviceVendor, device.graphicsDeviceName, number);
    return Tier(family, number);
}

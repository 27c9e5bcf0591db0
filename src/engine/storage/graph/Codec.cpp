/*
 * Converts a DateTime to and from 64 bits, with the ticks in the low 62 and the kind of clock
 * above them. Write puts out the bare ticks and the packed form; Read takes a bare packed date or
 * an instance, and ends in Unpack either way.
 */
#include "engine/storage/graph/Codec.h"

namespace engine::graph {
namespace {

/// The kind of clock is in the two top bits of the packed form.
constexpr int kKindShift = 62;
constexpr std::uint64_t kTickBits = ~std::uint64_t{0} >> 2;

DateTime Unpack(std::uint64_t bits) {
    return DateTime::FromTicks(static_cast<std::int64_t>(bits & kTickBits), static_cast<ClockKind>(bits >> kKindShift));
}

}  // namespace

void Codec<DateTime>::Write(Writer& writer, DateTime time) {
    static const Layout layout = DateTimeLayout();
    writer.BeginInline(layout);
    writer.Put(time.Ticks());
    writer.Put(static_cast<std::uint64_t>(time.Ticks()) | std::uint64_t{static_cast<std::uint8_t>(time.Kind())}
                                                              << kKindShift);
}

DateTime Codec<DateTime>::Read(Reader& reader, const Value& slot) {
    if (const auto* packed = std::get_if<PackedDate>(&slot)) return Unpack(packed->bits);
    const Entry& instance = reader.Instance(slot, kDateTimeClass);
    const std::optional<Value> packed = FindMember(instance, "dateData");
    // Without dateData the bare ticks are unpacked. Below 2^62 their two top bits are clear, so
    // the time gets the clock kind numbered 0.
    return Unpack(static_cast<std::uint64_t>(ToInteger(packed ? *packed : RequireMember(instance, "ticks"))));
}

}  // namespace engine::graph

#include "engine/storage/graph/Codec.h"

namespace engine::graph {
namespace {

DateTime Unpack(std::uint64_t bits) {
    constexpr std::uint64_t kTickBits = ~std::uint64_t{0} >> 2;
    return DateTime::FromTicks(static_cast<std::int64_t>(bits & kTickBits));
}

}  // namespace

void Codec<DateTime>::Write(Writer& writer, DateTime time) {
    static const Layout layout = DateTimeLayout();
    writer.BeginInline(layout);
    writer.Put(time.Ticks());
    // The packed form is the ticks again: its two top bits stay clear, for a clock of no stated zone.
    writer.Put(static_cast<std::uint64_t>(time.Ticks()));
}

DateTime Codec<DateTime>::Read(Reader& reader, const Value& slot) {
    if (const auto* packed = std::get_if<PackedDate>(&slot)) return Unpack(packed->bits);
    const Entry& instance = reader.Instance(slot, kDateTimeClass);
    const std::optional<Value> packed = FindMember(instance, "dateData");
    return Unpack(static_cast<std::uint64_t>(ToInteger(packed ? *packed : RequireMember(instance, "ticks"))));
}

}  // namespace engine::graph

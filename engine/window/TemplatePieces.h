#pragma once
// Shared pieces of templates: a node that names a piece with "use" is built from that
// piece's tree, with the node's own keys laid over it, so that a window does not repeat a
// button or a close button in full. docs/templates.md holds the format.
//
//   {"use": "Windows/Pieces/Button", "name": "btn_ok", "rect": {"anchoredPosition": [0, -140]},
//    "set": {"": {"GameButton": {"game_event": "CLICK_ALERT_WINDOW_OK"}},
//            "Text": {"Text": {"text": "确定"}}}}
//
// Expanding replaces every such node by the piece it names (pieces may use pieces), so the
// template builder sees a plain tree. A piece that is missing, not valid JSON, not an
// object, or that uses itself on the way, and a "set" that names a path or a component the
// piece lacks, is logged with the template's path and the node's, and skipped.
#include <optional>
#include <string>

#include "engine/Json.h"

namespace engine {

// `tree` with every "use" replaced; nothing when the tree uses no piece (it is built as it
// is, uncopied). `source` names the template in logs. A tree nested deeper than
// kMaxPieceDepth is not expanded (logged), so that no input can exhaust the stack here.
constexpr size_t kMaxPieceDepth = 200;
std::optional<Json> expandPieces(const Json& tree, const std::string& source);

}  // namespace engine

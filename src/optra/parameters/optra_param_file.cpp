/*
 * Moves a calibration record to and from the [OPTRA] section of a parameter text. Two tables pair
 * each key with a pointer to a record member, so one loop writes or reads fields of both number
 * types. Writing turns the lens table into items and hands the section to WriteIniSection. Both
 * ways of reading share a first step that makes [OPTRA] current, and the lookups that follow
 * depend on that. Loading from a path first runs the file's statements, then reads the text they
 * leave behind.
 */
#include "optra/parameters/optra_param_file.h"

#include <cstdio>
#include <new>
#include <span>
#include <variant>

#include "foundation/debug_print.h"
#include "optra/geometry/derive_geometry.h"
#include "optra/parameters/expression_file.h"
#include "optra/parameters/expression_interpreter.h"
#include "optra/parameters/ini_writer.h"
#include "optra/parameters/print_stdout.h"
#include "platform/system.h"
#include "platform/text.h"

namespace vyr {
namespace {

constexpr char kSectionName[] = "OPTRA";
constexpr char kVersionKey[] = "format_version";

// One row of the tables below. The alternative that `member` holds decides the number type:
// writing picks a MakeItem overload by it, reading an ini_get specialization. A third type would
// need both, and the deleted primary ini_get stops the build until it has one.
struct Field {
  const char* key;
  std::variant<int32_t OPTRA_T::*, double OPTRA_T::*> member;
};

// Written and read, in this order.
constexpr Field kLensFields[] = {
    {"PIX_input_width", &OPTRA_T::PIX_input_width},
    {"PIX_input_height", &OPTRA_T::PIX_input_height},
    {"AOV_input_width", &OPTRA_T::AOV_input_width},
    {"AOV_input_height", &OPTRA_T::AOV_input_height},
    {"output_width", &OPTRA_T::output_width},
    {"output_height", &OPTRA_T::output_height},
    {"alpha", &OPTRA_T::alpha},
    {"beta", &OPTRA_T::beta},
    {"hard_compatible", &OPTRA_T::hard_compatible},
    {"left_img_c_center_X", &OPTRA_T::left_img_c_center_X},
    {"left_img_c_center_Y", &OPTRA_T::left_img_c_center_Y},
    {"right_img_c_center_X", &OPTRA_T::right_img_c_center_X},
    {"right_img_c_center_Y", &OPTRA_T::right_img_c_center_Y},
    {"img_c_diameter", &OPTRA_T::img_c_diameter},
    {"FOV", &OPTRA_T::FOV},
    {"left_eye_lambda", &OPTRA_T::left_eye_lambda},
    {"right_eye_lambda", &OPTRA_T::right_eye_lambda},
    {"left_eye_psi", &OPTRA_T::left_eye_psi},
    {"right_eye_psi", &OPTRA_T::right_eye_psi},
    {"left_eye_roll", &OPTRA_T::left_eye_roll},
    {"right_eye_roll", &OPTRA_T::right_eye_roll},
    {"left_eye_magnify_v", &OPTRA_T::left_eye_magnify_v},
    {"right_eye_magnify_v", &OPTRA_T::right_eye_magnify_v},
    {"left_eye_magnify_h", &OPTRA_T::left_eye_magnify_h},
    {"right_eye_magnify_h", &OPTRA_T::right_eye_magnify_h},
    {"distortion_coeff1", &OPTRA_T::distortion_coeff1},
    {"distortion_coeff2", &OPTRA_T::distortion_coeff2},
    {"distortion_coeff3", &OPTRA_T::distortion_coeff3},
    {"distortion_coeff4", &OPTRA_T::distortion_coeff4},
    {"distortion_coeff5", &OPTRA_T::distortion_coeff5},
    {"distortion_coeff6", &OPTRA_T::distortion_coeff6},
    {"left_eye_x0", &OPTRA_T::left_eye_x0},
    {"left_eye_y0", &OPTRA_T::left_eye_y0},
    {"right_eye_x0", &OPTRA_T::right_eye_x0},
    {"right_eye_y0", &OPTRA_T::right_eye_y0},
    {"left_eye_shift_x", &OPTRA_T::left_eye_shift_x},
    {"left_eye_shift_y", &OPTRA_T::left_eye_shift_y},
    {"right_eye_shift_x", &OPTRA_T::right_eye_shift_x},
    {"right_eye_shift_y", &OPTRA_T::right_eye_shift_y},
    {"camera_psi", &OPTRA_T::camera_psi},
    {"camera_roll", &OPTRA_T::camera_roll},
    {"m_left_eye_x0", &OPTRA_T::m_left_eye_x0},
    {"m_left_eye_y0", &OPTRA_T::m_left_eye_y0},
    {"m_right_eye_x0", &OPTRA_T::m_right_eye_x0},
    {"m_right_eye_y0", &OPTRA_T::m_right_eye_y0},
    {"m_left_eye_lambda", &OPTRA_T::m_left_eye_lambda},
    {"m_left_eye_psi", &OPTRA_T::m_left_eye_psi},
    {"m_left_eye_roll", &OPTRA_T::m_left_eye_roll},
    {"m_right_eye_lambda", &OPTRA_T::m_right_eye_lambda},
    {"m_right_eye_psi", &OPTRA_T::m_right_eye_psi},
    {"m_right_eye_roll", &OPTRA_T::m_right_eye_roll},
    {"is_lambda", &OPTRA_T::is_lambda},
    {"is_psi", &OPTRA_T::is_psi},
    {"is_roll", &OPTRA_T::is_roll},
};

// Only read.
constexpr Field kProjectionFields[] = {
    {"tf_mode", &OPTRA_T::tf_mode},
    {"projection_FOV", &OPTRA_T::projection_FOV},
    {"projection_lambda", &OPTRA_T::projection_lambda},
    {"projection_psi", &OPTRA_T::projection_psi},
    {"projection_roll", &OPTRA_T::projection_roll},
    {"circle_or_square", &OPTRA_T::circle_or_square},
    {"offset_parallax", &OPTRA_T::offset_parallax},
    {"screen_dist", &OPTRA_T::screen_dist},
    {"screen_size_X", &OPTRA_T::screen_size_X},
    {"screen_size_Y", &OPTRA_T::screen_size_Y},
    {"m_camera_psi", &OPTRA_T::m_camera_psi},
    {"m_camera_roll", &OPTRA_T::m_camera_roll},
    {"lens_mask", &OPTRA_T::lens_mask},
    {"shade_mask", &OPTRA_T::shade_mask},
    {"mask_pan", &OPTRA_T::mask_pan},
    {"mask_tilt", &OPTRA_T::mask_tilt},
    {"mask_roll", &OPTRA_T::mask_roll},
    {"mask_shrink_angle", &OPTRA_T::mask_shrink_angle},
};

// The overloads set the item's type tag together with the one value field that belongs to it, so
// the two cannot disagree.
OptraIniItem MakeItem(const char* key, int32_t value) {
  return {.name = key, .m_eType = OptraIniItem::Type::kInteger, .integer = value};
}

OptraIniItem MakeItem(const char* key, double value) {
  return {.name = key, .m_eType = OptraIniItem::Type::kFloat, .real = value};
}

// A null string becomes empty text, because `text` cannot be built from a null pointer.
OptraIniItem MakeItem(const char* key, const char* value) {
  return {.name = key, .m_eType = OptraIniItem::Type::kString, .text = value ? value : ""};
}

// Overwrites every listed member, also when its key is missing, since ini_get then answers zero.
// Looks only in the current section, so the caller must have selected [OPTRA].
void ReadFields(OPTRA_T& record, ParamText& text, std::span<const Field> fields) {
  for (const Field& field : fields) {
    // T is deduced from the member pointer: an int32_t member calls ini_get<int32_t>, a double
    // member ini_get<double>, without a conversion in between.
    std::visit(
        [&]<typename T>(T OPTRA_T::*member) { record.*member = ini_get<T>(text, field.key); },
        field.member);
  }
}

// The section is looked up before the first assignment, so a false result leaves the record as it
// was.
bool ReadLensAndVersion(OPTRA_T& record, ParamText& text) {
  ParamSection* section = text.FindSection(kSectionName);
  if (!section) {
    std::fputs("ERROR!: Cannot find [OPTRA] section in ini file.\n", stderr);
    return false;
  }
  // ini_get takes no section name. Without this line the keys would be sought in whichever section
  // was current, such as "@default". The choice outlasts this function, and the callers' further
  // reads rely on it.
  text.SetCurrentSection(*section);
  ReadFields(record, text, kLensFields);
  // This borrows the item's own characters, so the pointer is good only while `text` lives and the
  // item is not assigned again.
  record.format_version = ini_get<const char*>(text, kVersionKey);
  return true;
}

}  // namespace

bool WriteOptraParam(const OPTRA_T& record, platform::File& file) {
  OptraIniSection section{kSectionName, {}};
  for (const Field& field : kLensFields) {
    // The visit yields an int32_t or a double, and overload resolution then chooses the item's
    // type.
    section.items.push_back(
        std::visit([&](auto member) { return MakeItem(field.key, record.*member); }, field.member));
  }
  // Kept out of kLensFields because ReadOptraParam goes through that table too and must leave
  // `baseline` alone. ReadWrittenOptraParam fetches it by the same key.
  section.items.push_back(MakeItem("baseline", record.baseline));
  section.items.push_back(MakeItem(kVersionKey, record.format_version));
  return WriteIniSection(section, file);
}

bool SaveOptraParam(const OPTRA_T& record, std::u16string_view path) {
  auto file = platform::File::Create(path);
  if (!file) return false;
  const bool written = WriteOptraParam(record, *file);
  if (!file->Close()) DebugPrint("Error : CloseHandle : %u \n", platform::LastError());
  return written;
}

// Geometry comes last, so that it is derived from the values of both tables and not from what the
// record held before.
bool ReadOptraParam(OPTRA_T& record, ParamText& text) {
  if (!ReadLensAndVersion(record, text)) return false;
  ReadFields(record, text, kProjectionFields);
  DeriveOptraGeometry(record);
  return true;
}

// Skips the projection table, whose keys WriteOptraParam does not write; reading them here would
// set those members to zero, each with a warning.
bool ReadWrittenOptraParam(OPTRA_T& record, ParamText& text) {
  if (!ReadLensAndVersion(record, text)) return false;
  record.baseline = ini_get<double>(text, "baseline");
  return true;
}

// The try block spans the whole body, so running out of memory while loading, running or reading
// the text ends in a message and false instead of an exception.
bool LoadOptraParam(OPTRA_T& record, std::u16string_view path) try {
  const std::optional<TokenList> tokens = LoadExpressionFile(path);
  if (!tokens) {
    PrintStdout("ERROR: Cannot read the \"%s\".\n", platform::ToUtf8(path).c_str());
    return false;
  }
  ParamText text;
  // A text that fails to run is not read at all, which leaves the record untouched.
  if (!ExecuteStatements(text, *tokens) || !ReadOptraParam(record, text)) return false;
  // `text` is destroyed on return, and the pointer into it would dangle.
  record.format_version = nullptr;
  return true;
} catch (const std::bad_alloc&) {
  PrintOutOfMemory();
  return false;
}

}  // namespace vyr

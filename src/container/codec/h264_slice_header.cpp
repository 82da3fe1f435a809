/*
 * Reads a slice header bit by bit into records.slice. ReadSliceHeader clears the old header and
 * calls the helpers in bitstream order; one read too many or too few would shift everything after
 * it. Which elements are present depends on the NAL header, SPS and PPS already in the records, so
 * those must be read first. Lists that are not kept are still walked to reach the fields behind
 * them.
 */
#include "container/codec/h264_structures.h"

namespace vyr::QnpParser {
namespace {

// The order follows slice_type modulo 5, so kSliceTypeCount is also the divisor.
enum SliceType : uint32_t { kP, kB, kI, kSP, kSI, kSliceTypeCount };

// The number of reference lists that a slice of this type has.
size_t ListCount(uint32_t type) {
  if (type == kB) return 2;
  return type == kP || type == kSP ? 1 : 0;
}

// Decides whether the weight table has chroma entries. With separate colour planes each slice is
// coded like a monochrome one, so it has none.
bool HasChromaPlanes(const SequenceParameterSet& sps) {
  if (!HasChromaInformation(sps.profile_idc)) return true;  // 4:2:0 is implied
  return sps.chroma_format_idc != 0 && !sps.separate_colour_plane_flag;
}

void ReadPictureIdentity(BitReader& bits, H264Records& records) {
  const SequenceParameterSet& sps = records.sps;
  SliceHeader& slice = records.slice;
  if (sps.separate_colour_plane_flag) slice.colour_plane_id = bits.ReadBits(2);
  // The SPS sets the width: a log2_max_frame_num_minus4 of 0 gives 4 bits.
  slice.frame_num = bits.ReadBits(sps.log2_max_frame_num_minus4 + 4);
  if (!sps.frame_mbs_only_flag) slice.field_pic_flag = bits.ReadFlag();
  if (slice.field_pic_flag) slice.bottom_field_flag = bits.ReadFlag();
  if (records.nal_unit_type == kIdrSlice) slice.idr_pic_id = bits.ReadUE();

  // The bottom field's offset is sent only for a whole frame, since a field picture has an order
  // count of its own.
  const bool hasBottomOrder =
      records.pps.bottom_field_pic_order_in_frame_present_flag && !slice.field_pic_flag;
  if (sps.pic_order_cnt_type == 0) {
    slice.pic_order_cnt_lsb = bits.ReadBits(sps.log2_max_pic_order_cnt_lsb_minus4 + 4);
    if (hasBottomOrder) slice.delta_pic_order_cnt_bottom = bits.ReadSE();
  } else if (sps.pic_order_cnt_type == 1 && !sps.delta_pic_order_always_zero_flag) {
    slice.delta_pic_order_cnt[0] = bits.ReadSE();
    if (hasBottomOrder) slice.delta_pic_order_cnt[1] = bits.ReadSE();
  }
  if (records.pps.redundant_pic_cnt_present_flag) slice.redundant_pic_cnt = bits.ReadUE();
}

void ReadReferenceLists(BitReader& bits, const PictureParameterSet& pps, SliceHeader& slice) {
  constexpr uint32_t kEndOfModifications = 3;
  const size_t lists = ListCount(slice.reduced_slice_type);
  if (lists > 0) slice.num_ref_idx_active_override_flag = bits.ReadFlag();
  for (size_t list = 0; list < lists; ++list) {
    slice.num_ref_idx_active_minus1[list] = slice.num_ref_idx_active_override_flag
                                                ? bits.ReadUE()
                                                : pps.num_ref_idx_default_active_minus1[list];
  }
  // After its flag a list holds pairs of operation and value, closed by a 3. Data that runs out
  // may never yield that 3, so AtEnd also ends the loop.
  for (size_t list = 0; list < lists; ++list) {
    slice.ref_pic_list_modification_flag[list] = bits.ReadFlag();
    if (!slice.ref_pic_list_modification_flag[list]) continue;
    while (!bits.AtEnd() && bits.ReadUE() != kEndOfModifications) bits.ReadUE();
  }
}

// A flag and, when it is set, a weight and an offset for each plane.
void SkipWeights(BitReader& bits, int planes) {
  if (!bits.ReadFlag()) return;
  for (int i = 0; i < 2 * planes; ++i) bits.ReadSE();
}

void ReadWeightTable(BitReader& bits, bool hasChroma, SliceHeader& slice) {
  slice.luma_log2_weight_denom = bits.ReadUE();
  if (hasChroma) slice.chroma_log2_weight_denom = bits.ReadUE();
  for (size_t list = 0; list < ListCount(slice.reduced_slice_type); ++list) {
    // The counter has 64 bits because the count may be as large as 0xFFFFFFFF, which a 32-bit
    // counter could never exceed. AtEnd keeps such a count from looping on after the data.
    for (uint64_t i = 0; i <= slice.num_ref_idx_active_minus1[list] && !bits.AtEnd(); ++i) {
      SkipWeights(bits, 1);
      if (hasChroma) SkipWeights(bits, 2);
    }
  }
}

void ReadReferenceMarking(BitReader& bits, bool isIdr, SliceHeader& slice) {
  // By memory_management_control_operation; 0 ends the list.
  constexpr std::array<int, 7> kArgumentCounts = {0, 1, 1, 2, 1, 0, 1};
  if (isIdr) {
    slice.no_output_of_prior_pics_flag = bits.ReadFlag();
    slice.long_term_reference_flag = bits.ReadFlag();
    return;
  }
  slice.adaptive_ref_pic_marking_mode_flag = bits.ReadFlag();
  if (!slice.adaptive_ref_pic_marking_mode_flag) return;
  // Operation 3 is followed by two values, 5 by none. For a number beyond the table the argument
  // count is unknown, so the list is left there.
  while (const uint32_t operation = bits.ReadUE()) {
    if (operation >= kArgumentCounts.size()) return;
    for (int i = 0; i < kArgumentCounts[operation]; ++i) bits.ReadUE();
  }
}

void ReadQuantiserAndFilter(BitReader& bits, const PictureParameterSet& pps, SliceHeader& slice) {
  constexpr uint32_t kFilterOff = 1;
  const uint32_t type = slice.reduced_slice_type;
  if (pps.entropy_coding_mode_flag && ListCount(type) > 0) slice.cabac_init_idc = bits.ReadUE();
  slice.slice_qp_delta = bits.ReadSE();
  if (type == kSP) slice.sp_for_switch_flag = bits.ReadFlag();
  if (type == kSP || type == kSI) slice.slice_qs_delta = bits.ReadSE();
  if (!pps.deblocking_filter_control_present_flag) return;
  slice.disable_deblocking_filter_idc = bits.ReadUE();
  if (slice.disable_deblocking_filter_idc == kFilterOff) return;
  slice.slice_alpha_c0_offset_div2 = bits.ReadSE();
  slice.slice_beta_offset_div2 = bits.ReadSE();
}

}  // namespace

void ReadSliceHeader(BitReader& bits, H264Records& records) {
  const PictureParameterSet& pps = records.pps;
  // Clearing first makes every field that this slice does not send read as 0.
  SliceHeader& slice = records.slice = {};
  slice.first_mb_in_slice = bits.ReadUE();
  slice.slice_type = bits.ReadUE();
  // A slice_type of 7 becomes 2, which is kI, so the helpers need to compare with five values
  // only.
  const uint32_t type = slice.reduced_slice_type = slice.slice_type % kSliceTypeCount;
  slice.pic_parameter_set_id = bits.ReadUE();
  ReadPictureIdentity(bits, records);
  if (type == kB) slice.direct_spatial_mv_pred_flag = bits.ReadFlag();
  ReadReferenceLists(bits, pps, slice);
  if (type == kB ? pps.weighted_bipred_idc == 1 : pps.weighted_pred_flag && ListCount(type) > 0) {
    ReadWeightTable(bits, HasChromaPlanes(records.sps), slice);
  }
  if (records.nal_ref_idc != 0) {
    ReadReferenceMarking(bits, records.nal_unit_type == kIdrSlice, slice);
  }
  ReadQuantiserAndFilter(bits, pps, slice);
}

}  // namespace vyr::QnpParser

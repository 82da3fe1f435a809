/*
 * Fills the H.264 records from the bits of a sequence or picture parameter set. Fields have no
 * markers, so they must be read in stored order, and a field read or left out wrongly shifts those
 * behind it. The sequence set has to come first, since the picture set takes the chroma format
 * from it. No function reports failure: past the end, reads answer 0 and loops with a stored count
 * stop.
 */
#include <algorithm>
#include <bit>

#include "container/codec/h264_structures.h"

namespace vyr::QnpParser {
namespace {

constexpr uint32_t kChroma444 = 3;
constexpr uint32_t kExtendedAspectRatio = 255;

// Keeps item `index` of a list if the record has room for it.
template <typename Item, size_t Size>
void Keep(std::array<Item, Size>& list, uint64_t index, Item item) {
  // The caller has already read the item, so one without room is dropped but its bits are used up
  // and the next field stays in place.
  if (index < Size) list[index] = item;
}

// Each value is stored as a difference from the one before, starting from 8. A result of 0 ends
// the stored part and the last value fills the rest: differences 2, 3 and -13 give 10, 13, 13, 13
// and so on.
template <size_t Size>
void ReadScalingList(BitReader& bits, ScalingList<Size>& list) {
  uint32_t last = 8;
  uint32_t next = 8;
  for (size_t i = 0; i < Size; ++i) {
    if (next != 0) {
      // Unsigned wrapping gives the right remainder for negative differences, as 256 divides 2^32:
      // 8 and -9 give 255.
      next = (last + static_cast<uint32_t>(bits.ReadSE())) % 256;
      // Set when the very first difference is -8. No more values are read after that, so nothing
      // clears it again.
      list.use_default_flag = i == 0 && next == 0;
    }
    if (next != 0) last = next;
    list.values[i] = last;
  }
}

void ReadScalingMatrix(BitReader& bits, bool has8x8Lists, uint32_t chromaFormat,
                       ScalingMatrix& matrix) {
  matrix.present_flag = bits.ReadFlag();
  if (!matrix.present_flag) return;
  // In 4:4:4 the two chroma planes have 8x8 lists of their own; in other formats just two lists
  // are stored.
  const uint32_t lists8x8 = chromaFormat == kChroma444 ? kScalingListsPerSize : 2;
  for (uint32_t i = 0; i < kScalingListsPerSize + (has8x8Lists ? lists8x8 : 0); ++i) {
    matrix.list_present_flag[i] = bits.ReadFlag();
    // An absent list keeps what the reset of its record left; its flag tells it from a stored one.
    if (!matrix.list_present_flag[i]) continue;
    if (i < kScalingListsPerSize) {
      ReadScalingList(bits, matrix.lists4x4[i]);
    } else {
      ReadScalingList(bits, matrix.lists8x8[i - kScalingListsPerSize]);
    }
  }
}

void ReadHrd(BitReader& bits, HrdParameters& hrd) {
  hrd.cpb_cnt_minus1 = bits.ReadUE();
  hrd.bit_rate_scale = bits.ReadBits(4);
  hrd.cpb_size_scale = bits.ReadBits(4);
  // The count is stored less one, so 0 still means one entry. A damaged count can claim billions,
  // and AtEnd() then ends the loop.
  for (uint64_t i = 0; i <= hrd.cpb_cnt_minus1 && !bits.AtEnd(); ++i) {
    Keep(hrd.bit_rate_value_minus1, i, bits.ReadUE());
    Keep(hrd.cpb_size_value_minus1, i, bits.ReadUE());
    Keep(hrd.cbr_flag, i, bits.ReadFlag());
  }
  hrd.initial_cpb_removal_delay_length_minus1 = bits.ReadBits(5);
  hrd.cpb_removal_delay_length_minus1 = bits.ReadBits(5);
  hrd.dpb_output_delay_length_minus1 = bits.ReadBits(5);
  hrd.time_offset_length = bits.ReadBits(5);
}

void ReadPictureDescription(BitReader& bits, VuiParameters& vui) {
  vui.aspect_ratio_info_present_flag = bits.ReadFlag();
  if (vui.aspect_ratio_info_present_flag) vui.aspect_ratio_idc = bits.ReadBits(8);
  // This test stands outside the presence flag, so it relies on the record having been reset: an
  // id left from an earlier set would make it read 32 bits that are not there.
  if (vui.aspect_ratio_idc == kExtendedAspectRatio) {
    vui.sar_width = bits.ReadBits(16);
    vui.sar_height = bits.ReadBits(16);
  }
  vui.overscan_info_present_flag = bits.ReadFlag();
  if (vui.overscan_info_present_flag) vui.overscan_appropriate_flag = bits.ReadFlag();
  vui.video_signal_type_present_flag = bits.ReadFlag();
  if (vui.video_signal_type_present_flag) {
    vui.video_format = bits.ReadBits(3);
    vui.video_full_range_flag = bits.ReadFlag();
    vui.colour_description_present_flag = bits.ReadFlag();
  }
  // Relies on the reset in the same way when the signal type is absent.
  if (vui.colour_description_present_flag) {
    vui.colour_primaries = bits.ReadBits(8);
    vui.transfer_characteristics = bits.ReadBits(8);
    vui.matrix_coefficients = bits.ReadBits(8);
  }
  vui.chroma_loc_info_present_flag = bits.ReadFlag();
  if (vui.chroma_loc_info_present_flag) {
    vui.chroma_sample_loc_type_top_field = bits.ReadUE();
    vui.chroma_sample_loc_type_bottom_field = bits.ReadUE();
  }
}

void ReadVui(BitReader& bits, H264Records& records) {
  VuiParameters& vui = records.vui;
  ReadPictureDescription(bits, vui);
  vui.timing_info_present_flag = bits.ReadFlag();
  if (vui.timing_info_present_flag) {
    vui.num_units_in_tick = bits.ReadBits(32);
    vui.time_scale = bits.ReadBits(32);
    vui.fixed_frame_rate_flag = bits.ReadFlag();
  }
  vui.nal_hrd_parameters_present_flag = bits.ReadFlag();
  if (vui.nal_hrd_parameters_present_flag) ReadHrd(bits, records.nalHrd);
  vui.vcl_hrd_parameters_present_flag = bits.ReadFlag();
  if (vui.vcl_hrd_parameters_present_flag) ReadHrd(bits, records.vclHrd);
  // One flag serves both HRD blocks and is stored if either is present.
  if (vui.nal_hrd_parameters_present_flag || vui.vcl_hrd_parameters_present_flag) {
    vui.low_delay_hrd_flag = bits.ReadFlag();
  }
  vui.pic_struct_present_flag = bits.ReadFlag();
  vui.bitstream_restriction_flag = bits.ReadFlag();
  if (vui.bitstream_restriction_flag) {
    vui.motion_vectors_over_pic_boundaries_flag = bits.ReadFlag();
    vui.max_bytes_per_pic_denom = bits.ReadUE();
    vui.max_bits_per_mb_denom = bits.ReadUE();
    vui.log2_max_mv_length_horizontal = bits.ReadUE();
    vui.log2_max_mv_length_vertical = bits.ReadUE();
    vui.max_num_reorder_frames = bits.ReadUE();
    vui.max_dec_frame_buffering = bits.ReadUE();
  }
}

void ReadChromaInformation(BitReader& bits, SequenceParameterSet& sps) {
  sps.chroma_format_idc = bits.ReadUE();
  if (sps.chroma_format_idc == kChroma444) sps.separate_colour_plane_flag = bits.ReadFlag();
  sps.bit_depth_luma_minus8 = bits.ReadUE();
  sps.bit_depth_chroma_minus8 = bits.ReadUE();
  sps.qpprime_y_zero_transform_bypass_flag = bits.ReadFlag();
  // The sequence set has no switch for 8x8 lists, hence `true`. The chroma format must be known by
  // now, as it sets their number.
  ReadScalingMatrix(bits, true, sps.chroma_format_idc, sps.scaling_matrix);
}

void ReadPictureOrder(BitReader& bits, SequenceParameterSet& sps) {
  sps.pic_order_cnt_type = bits.ReadUE();
  if (sps.pic_order_cnt_type == 0) sps.log2_max_pic_order_cnt_lsb_minus4 = bits.ReadUE();
  // Type 0 has had its one field read above and type 2 has none; the rest belongs to type 1.
  if (sps.pic_order_cnt_type != 1) return;
  sps.delta_pic_order_always_zero_flag = bits.ReadFlag();
  sps.offset_for_non_ref_pic = bits.ReadSE();
  sps.offset_for_top_to_bottom_field = bits.ReadSE();
  sps.num_ref_frames_in_pic_order_cnt_cycle = bits.ReadUE();
  for (uint32_t i = 0; i < sps.num_ref_frames_in_pic_order_cnt_cycle && !bits.AtEnd(); ++i) {
    Keep(sps.offset_for_ref_frame, i, bits.ReadSE());
  }
}

void ReadSliceGroups(BitReader& bits, PictureParameterSet& pps) {
  // Box-out, raster, wipe and explicit maps are 3 to 6. Type 1 has no fields, so the switch has no
  // case for it.
  enum MapType : uint32_t { kInterleaved = 0, kForeground = 2, kBoxOut, kRaster, kWipe, kExplicit };
  const uint32_t lastGroup = pps.num_slice_groups_minus1;
  pps.slice_group_map_type = bits.ReadUE();
  switch (pps.slice_group_map_type) {
    case kInterleaved:
      for (uint64_t group = 0; group <= lastGroup && !bits.AtEnd(); ++group) {
        Keep(pps.run_length_minus1, group, bits.ReadUE());
      }
      break;
    case kForeground:
      // The last group is the background and has no rectangle: three groups have three run lengths
      // above but two rectangles here.
      for (uint64_t group = 0; group < lastGroup && !bits.AtEnd(); ++group) {
        Keep(pps.top_left, group, bits.ReadUE());
        Keep(pps.bottom_right, group, bits.ReadUE());
      }
      break;
    case kBoxOut:
    case kRaster:
    case kWipe:
      pps.slice_group_change_direction_flag = bits.ReadFlag();
      pps.slice_group_change_rate_minus1 = bits.ReadUE();
      break;
    case kExplicit:
      pps.pic_size_in_map_units_minus1 = bits.ReadUE();
      for (uint64_t unit = 0; unit <= pps.pic_size_in_map_units_minus1 && !bits.AtEnd(); ++unit) {
        // An id takes just enough bits for the highest group: 2 for three or four groups, 3 for
        // five. The caller ensures at least two groups, so the width is never 0; otherwise the
        // loop would read nothing and AtEnd() could not stop it.
        bits.ReadBits(static_cast<uint32_t>(std::bit_width(lastGroup)));  // slice_group_id
      }
      break;
  }
}

}  // namespace

// Tells whether a sequence set of this profile stores the chroma format, bit depths and scaling
// matrix. A wrong answer would shift the fields behind them.
bool HasChromaInformation(uint32_t profileIdc) {
  constexpr std::array<uint32_t, 7> kProfiles = {100, 110, 122, 244, 44, 83, 86};
  return std::ranges::count(kProfiles, profileIdc) > 0;
}

void ReadSequenceParameterSet(BitReader& bits, H264Records& records) {
  // The records that this set and its VUI fill are cleared together, so that optional fields
  // missing here do not keep values of an earlier set. The picture set is left alone.
  SequenceParameterSet& sps = records.sps = {};
  records.vui = {};
  records.nalHrd = records.vclHrd = {};
  sps.profile_idc = bits.ReadBits(8);
  for (uint32_t& flag : sps.constraint_set_flag) flag = bits.ReadFlag();
  sps.reserved_4bits = bits.ReadBits(4);
  sps.level_idc = bits.ReadBits(8);
  sps.seq_parameter_set_id = bits.ReadUE();
  if (HasChromaInformation(sps.profile_idc)) ReadChromaInformation(bits, sps);
  sps.log2_max_frame_num_minus4 = bits.ReadUE();
  ReadPictureOrder(bits, sps);
  sps.max_num_ref_frames = bits.ReadUE();
  sps.gaps_in_frame_num_value_allowed_flag = bits.ReadFlag();
  sps.pic_width_in_mbs_minus1 = bits.ReadUE();
  sps.pic_height_in_map_units_minus1 = bits.ReadUE();
  sps.frame_mbs_only_flag = bits.ReadFlag();
  // Stored only when the stream may hold field macroblocks.
  if (!sps.frame_mbs_only_flag) sps.mb_adaptive_frame_field_flag = bits.ReadFlag();
  sps.direct_8x8_inference_flag = bits.ReadFlag();
  sps.frame_cropping_flag = bits.ReadFlag();
  if (sps.frame_cropping_flag) {
    for (uint32_t& offset : sps.frame_crop_offset) offset = bits.ReadUE();
  }
  sps.vui_parameters_present_flag = bits.ReadFlag();
  if (sps.vui_parameters_present_flag) ReadVui(bits, records);
}

void ReadPictureParameterSet(BitReader& bits, H264Records& records) {
  PictureParameterSet& pps = records.pps = {};
  pps.pic_parameter_set_id = bits.ReadUE();
  pps.seq_parameter_set_id = bits.ReadUE();
  pps.entropy_coding_mode_flag = bits.ReadFlag();
  pps.bottom_field_pic_order_in_frame_present_flag = bits.ReadFlag();
  pps.num_slice_groups_minus1 = bits.ReadUE();
  // A single group needs no map, and none is stored.
  if (pps.num_slice_groups_minus1 > 0) ReadSliceGroups(bits, pps);
  for (uint32_t& count : pps.num_ref_idx_default_active_minus1) count = bits.ReadUE();
  pps.weighted_pred_flag = bits.ReadFlag();
  pps.weighted_bipred_idc = bits.ReadBits(2);
  pps.pic_init_qp_minus26 = bits.ReadSE();
  pps.pic_init_qs_minus26 = bits.ReadSE();
  pps.chroma_qp_index_offset = bits.ReadSE();
  pps.deblocking_filter_control_present_flag = bits.ReadFlag();
  pps.constrained_intra_pred_flag = bits.ReadFlag();
  pps.redundant_pic_cnt_present_flag = bits.ReadFlag();
  // Older streams may end here, and no flag says so. Without this check the stop bit would be
  // taken for the transform flag.
  pps.more_rbsp_data = bits.HasMoreData();
  if (!pps.more_rbsp_data) return;
  pps.transform_8x8_mode_flag = bits.ReadFlag();
  // Here the transform flag decides whether 8x8 lists follow the 4x4 ones.
  ReadScalingMatrix(bits, pps.transform_8x8_mode_flag, records.sps.chroma_format_idc,
                    pps.scaling_matrix);
  pps.second_chroma_qp_index_offset = bits.ReadSE();
}

}  // namespace vyr::QnpParser

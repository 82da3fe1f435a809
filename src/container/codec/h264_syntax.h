/*
 * Holds parsed H.264 headers as plain aggregates. H264Records gathers them from successive units,
 * and slice parsing looks back at its sps and pps to learn which fields are present and how wide
 * they are. The structs set no default values, so an object must be value-initialised, as with
 * `H264Records records{}`, for absent fields to be 0. Values stay as coded: a name ending in
 * minus1 or minus4 needs that number added back.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Syntax elements of ITU-T H.264 under the standard's names. Every field has 32 bits, so the
// records have no padding; a field that a unit does not carry is 0.
namespace vyr::QnpParser {

inline constexpr uint32_t kMaxRefFramesInCycle = 255;
inline constexpr uint32_t kMaxCpbCount = 32;
inline constexpr uint32_t kMaxSliceGroups = 8;
inline constexpr uint32_t kScalingListsPerSize = 6;

template <size_t Size>
struct ScalingList {
  std::array<uint32_t, Size> values;
  // When set, the standard's default list applies instead of `values`.
  uint32_t use_default_flag;
};

struct ScalingMatrix {
  uint32_t present_flag;
  // Entries 0 to 5 belong to the 4x4 lists and 6 to 11 to the 8x8 lists, so entry 7 speaks for
  // lists8x8[1].
  std::array<uint32_t, 2 * kScalingListsPerSize> list_present_flag;
  std::array<ScalingList<16>, kScalingListsPerSize> lists4x4;
  std::array<ScalingList<64>, kScalingListsPerSize> lists8x8;
};

struct SequenceParameterSet {
  uint32_t profile_idc;
  std::array<uint32_t, 4> constraint_set_flag;
  uint32_t reserved_4bits;
  uint32_t level_idc;
  uint32_t seq_parameter_set_id;
  // 0 is monochrome and 1 is 4:2:0. Profiles that do not send this field leave it 0 although they
  // imply 4:2:0, so check HasChromaInformation before trusting a 0.
  uint32_t chroma_format_idc;
  uint32_t separate_colour_plane_flag;
  uint32_t bit_depth_luma_minus8;
  uint32_t bit_depth_chroma_minus8;
  uint32_t qpprime_y_zero_transform_bypass_flag;
  ScalingMatrix scaling_matrix;
  uint32_t log2_max_frame_num_minus4;
  uint32_t pic_order_cnt_type;
  uint32_t log2_max_pic_order_cnt_lsb_minus4;
  uint32_t delta_pic_order_always_zero_flag;
  int32_t offset_for_non_ref_pic;
  int32_t offset_for_top_to_bottom_field;
  uint32_t num_ref_frames_in_pic_order_cnt_cycle;
  // Only the first num_ref_frames_in_pic_order_cnt_cycle entries carry values.
  std::array<int32_t, kMaxRefFramesInCycle> offset_for_ref_frame;
  uint32_t max_num_ref_frames;
  uint32_t gaps_in_frame_num_value_allowed_flag;
  uint32_t pic_width_in_mbs_minus1;
  // A map unit is one macroblock row when frame_mbs_only_flag is 1 and two rows of the frame when
  // it is 0. In the first case 67 gives 68 * 16 = 1088 luma lines.
  uint32_t pic_height_in_map_units_minus1;
  uint32_t frame_mbs_only_flag;
  uint32_t mb_adaptive_frame_field_flag;
  uint32_t direct_8x8_inference_flag;
  uint32_t frame_cropping_flag;
  // Counted in crop units, not luma samples. With 4:2:0 and frame_mbs_only_flag 1 a vertical unit
  // is 2 lines, so a bottom offset of 4 cuts 1088 lines to 1080.
  std::array<uint32_t, 4> frame_crop_offset;  // left, right, top, bottom
  uint32_t vui_parameters_present_flag;
};

struct VuiParameters {
  uint32_t aspect_ratio_info_present_flag;
  uint32_t aspect_ratio_idc;
  uint32_t sar_width;
  uint32_t sar_height;
  uint32_t overscan_info_present_flag;
  uint32_t overscan_appropriate_flag;
  uint32_t video_signal_type_present_flag;
  uint32_t video_format;
  uint32_t video_full_range_flag;
  uint32_t colour_description_present_flag;
  uint32_t colour_primaries;
  uint32_t transfer_characteristics;
  uint32_t matrix_coefficients;
  uint32_t chroma_loc_info_present_flag;
  uint32_t chroma_sample_loc_type_top_field;
  uint32_t chroma_sample_loc_type_bottom_field;
  uint32_t timing_info_present_flag;
  uint32_t num_units_in_tick;
  // Ticks come at field rate, two to a frame: 50 with a num_units_in_tick of 1 means 25 frames per
  // second.
  uint32_t time_scale;
  uint32_t fixed_frame_rate_flag;
  uint32_t nal_hrd_parameters_present_flag;
  uint32_t vcl_hrd_parameters_present_flag;
  uint32_t low_delay_hrd_flag;
  uint32_t pic_struct_present_flag;
  uint32_t bitstream_restriction_flag;
  uint32_t motion_vectors_over_pic_boundaries_flag;
  uint32_t max_bytes_per_pic_denom;
  uint32_t max_bits_per_mb_denom;
  uint32_t log2_max_mv_length_horizontal;
  uint32_t log2_max_mv_length_vertical;
  uint32_t max_num_reorder_frames;
  uint32_t max_dec_frame_buffering;
};

struct HrdParameters {
  // The three arrays below have cpb_cnt_minus1 + 1 entries in use, and room for kMaxCpbCount.
  uint32_t cpb_cnt_minus1;
  uint32_t bit_rate_scale;
  uint32_t cpb_size_scale;
  // The rate in bits per second is (value + 1) << (6 + bit_rate_scale): 15624 with scale 0 gives
  // 15625 * 64 = 1000000.
  std::array<uint32_t, kMaxCpbCount> bit_rate_value_minus1;
  std::array<uint32_t, kMaxCpbCount> cpb_size_value_minus1;
  std::array<uint32_t, kMaxCpbCount> cbr_flag;
  uint32_t initial_cpb_removal_delay_length_minus1;
  uint32_t cpb_removal_delay_length_minus1;
  uint32_t dpb_output_delay_length_minus1;
  uint32_t time_offset_length;
};

struct PictureParameterSet {
  uint32_t pic_parameter_set_id;
  uint32_t seq_parameter_set_id;
  uint32_t entropy_coding_mode_flag;
  uint32_t bottom_field_pic_order_in_frame_present_flag;
  uint32_t num_slice_groups_minus1;
  uint32_t slice_group_map_type;
  std::array<uint32_t, kMaxSliceGroups> run_length_minus1;
  std::array<uint32_t, kMaxSliceGroups - 1> top_left;
  std::array<uint32_t, kMaxSliceGroups - 1> bottom_right;
  uint32_t slice_group_change_direction_flag;
  uint32_t slice_group_change_rate_minus1;
  uint32_t pic_size_in_map_units_minus1;
  std::array<uint32_t, 2> num_ref_idx_default_active_minus1;  // lists 0 and 1
  uint32_t weighted_pred_flag;
  uint32_t weighted_bipred_idc;
  // A slice starts at QP 26 + pic_init_qp_minus26 + slice_qp_delta, so 0 and 2 give 28.
  int32_t pic_init_qp_minus26;
  int32_t pic_init_qs_minus26;
  int32_t chroma_qp_index_offset;
  uint32_t deblocking_filter_control_present_flag;
  uint32_t constrained_intra_pred_flag;
  uint32_t redundant_pic_cnt_present_flag;
  // The fields below form an optional tail of the set. Without it the standard gives
  // second_chroma_qp_index_offset the value of chroma_qp_index_offset, so a 0 there need not be
  // the effective offset.
  uint32_t more_rbsp_data;
  uint32_t transform_8x8_mode_flag;
  ScalingMatrix scaling_matrix;
  int32_t second_chroma_qp_index_offset;
};

// The lists inside a slice header (reference modifications, weights, marking operations) are read
// but not kept.
struct SliceHeader {
  uint32_t first_mb_in_slice;
  uint32_t slice_type;
  uint32_t reduced_slice_type;  // 5 to 9 brought down to 0 to 4
  uint32_t pic_parameter_set_id;
  uint32_t colour_plane_id;
  uint32_t frame_num;
  uint32_t field_pic_flag;
  uint32_t bottom_field_flag;
  uint32_t idr_pic_id;
  uint32_t pic_order_cnt_lsb;
  int32_t delta_pic_order_cnt_bottom;
  std::array<int32_t, 2> delta_pic_order_cnt;
  uint32_t redundant_pic_cnt;
  uint32_t direct_spatial_mv_pred_flag;
  uint32_t num_ref_idx_active_override_flag;
  std::array<uint32_t, 2> num_ref_idx_active_minus1;  // lists 0 and 1
  std::array<uint32_t, 2> ref_pic_list_modification_flag;
  uint32_t luma_log2_weight_denom;
  uint32_t chroma_log2_weight_denom;
  uint32_t no_output_of_prior_pics_flag;
  uint32_t long_term_reference_flag;
  uint32_t adaptive_ref_pic_marking_mode_flag;
  uint32_t cabac_init_idc;
  int32_t slice_qp_delta;
  uint32_t sp_for_switch_flag;
  int32_t slice_qs_delta;
  uint32_t disable_deblocking_filter_idc;
  int32_t slice_alpha_c0_offset_div2;
  int32_t slice_beta_offset_div2;
};

// All that the reader has learnt from the units so far.
struct H264Records {
  // These two describe the latest unit parsed, while the sets and the slice may stem from earlier
  // units.
  uint32_t nal_ref_idc;
  uint32_t nal_unit_type;
  SequenceParameterSet sps;
  VuiParameters vui;
  HrdParameters nalHrd;
  HrdParameters vclHrd;
  PictureParameterSet pps;
  SliceHeader slice;
};

}  // namespace vyr::QnpParser

#pragma once
// A contact card, the content of "communication\\com.<id>.xml". The class, month and day are
// selection indexes of the contact window's lists (-1 when nothing was chosen); month and day
// count from 0 (0 is January, 0 is the 1st). A card may leave the sex open (kSexUnknown).
#include <string>

// Contact classes: the number stored in a card is the index into this list.
inline constexpr const char* kContactClassNames[] = {"朋友", "同事", "同学", "老师", "亲属",
                                                     "领导", "下属", "伙伴", "其它"};

// `male` of a card whose sex was not chosen: stored as an empty sex line.
inline constexpr int kSexUnknown = -1;

struct ContactRecord {
  std::string name;
  int classIndex = 0;
  int male = 1;  // 1 male, 0 female, kSexUnknown
  std::string birthYear;  // as typed, any text
  int birthMonth = 0;
  int birthDay = 0;
  std::string officePhone;
  std::string homePhone;
  std::string mobilePhone;
  std::string pager;
  std::string email;
  std::string email2;
  std::string companyWeb;
  std::string homePage;
  std::string oicq;
  std::string icq;
  std::string address;
  std::string postalCode;
  std::string note;  // the only field that may hold several lines, separated by CR LF
};

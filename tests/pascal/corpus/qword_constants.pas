{ Constants fold as Free Pascal folds them: up to a qword, int64's bottom negated to itself,
  length of a literal, not of an integer and a 32-bit unsigned constant. }
var z: integer; k: int64;
begin
  z := 0;
  writeln(9223372036854775807 + 1, ' ', 9223372036854775807 * 2, ' ', 18446744073709551615);
  writeln(9223372036854775808 - 1, ' ', (9223372036854775807 + 1) div 2);
  writeln(-(-9223372036854775807 - 1), ' ', length('abcde') - 7);
  writeln(not (z and 2147483648), ' ', not (4294967295 and z), ' ', not (z or 2147483648));
  k := -9223372036854775807 - 1;
  writeln(k div -2, ' ', k div 1);
end.

{ compile error: 6:8 -- pred of an enumeration's first name. }
program compile_enum_pred;
type TSize = (small, medium, large);
var s: TSize;
begin
  s := pred(small);
  writeln(s);
end.

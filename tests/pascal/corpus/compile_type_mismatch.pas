{ compile error: 6:8 -- a boolean stored into an integer. }
program compile_type_mismatch;
var n: integer;
  b: boolean;
begin
  n := b;
  writeln(n);
end.

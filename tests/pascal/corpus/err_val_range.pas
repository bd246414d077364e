{ val of a decimal number beyond integer into an integer: range error 201 on the line of val. }
program err_val_range;
var n, code: integer;
begin
  val('2147483647', n, code);
  writeln(n, ' ', code);
  val('2147483648', n, code);
  writeln(n, ' ', code)
end.

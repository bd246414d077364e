{ compile error: 4:11 -- the string has no closing quote. }
program compile_unterminated;
begin
  writeln('hello);
end.
